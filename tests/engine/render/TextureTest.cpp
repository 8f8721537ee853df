// Textures, the texture cache with density variants, atlases and context loss.

#include "GLTestSupport.hpp"

#include "engine/render/AlphaFacts.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/TextureFramebuffer.hpp"

#include <array>
#include <chrono>
#include <thread>

using namespace engine;
using enginetest::near;

namespace {

class TextureTest : public enginetest::GLTest {
protected:
    void TearDown() override {
        SpriteFrameCache::instance().removeAllSpriteFrames();
        TextureCache::instance().removeAllTextures();
        GLTest::TearDown();
    }
    /// Draws `texture`'s u/v rectangle over the whole 64x64 window.
    void drawFull(Texture2D* texture, const float uv[8]) {
        Quad q = Quad::make(AffineTransform::identity(), Rect(0, 0, 64, 64), Color4B());
        q.bl.u = uv[0]; q.bl.v = uv[1]; q.br.u = uv[2]; q.br.v = uv[3];
        q.tl.u = uv[4]; q.tl.v = uv[5]; q.tr.u = uv[6]; q.tr.v = uv[7];
        renderer().clear(Color4F(0, 0, 0, 0));
        renderer().drawQuad(texture, q, BlendFunc::normal());
        renderer().flush();
    }
    /// Every texel of `texture` as GL holds it, row 0 first.
    std::vector<std::uint8_t> texels(const Texture2D& texture) {
        TextureFramebuffer fbo;
        std::vector<std::uint8_t> out;
        const std::uint32_t name = fbo.ensureFor(texture);
        if (name == 0) return out;
        renderer().pushTarget(name, texture.pixelsWide(), texture.pixelsHigh(), texture.contentSize());
        EXPECT_TRUE(renderer().readPixels(0, 0, texture.pixelsWide(), texture.pixelsHigh(), out));
        renderer().popTarget();
        return out;
    }
    /// A picture of more rows than one upload band: each band its own colour
    /// (half transparent, so premultiplying shows), a column ramp within.
    static constexpr int kBigWide = 256, kBigHigh = 600;
    static Color4B bigColor(int x, int y) {
        const int band = y / TextureCache::bandRows(kBigWide);
        return Color4B(band == 0 ? 200 : 10, band == 1 ? 200 : 10, band >= 2 ? 200 : 10, static_cast<std::uint8_t>(x));
    }
    /// Where a picture of bigColor's pattern differs from it, premultiplied ("" when nowhere).
    static std::string firstWrongTexel(const std::vector<std::uint8_t>& rgba) {
        if (rgba.size() != std::size_t(kBigWide) * kBigHigh * 4) return "wrong size " + std::to_string(rgba.size());
        for (int y = 0; y < kBigHigh; ++y) {
            for (int x = 0; x < kBigWide; ++x) {
                const Color4B c = bigColor(x, y);
                const std::uint8_t* p = &rgba[(std::size_t(y) * kBigWide + x) * 4];
                const auto pre = [&](std::uint8_t v) { return static_cast<std::uint8_t>((v * c.a + 127) / 255); };
                if (p[0] != pre(c.r) || p[1] != pre(c.g) || p[2] != pre(c.b) || p[3] != c.a)
                    return "texel " + std::to_string(x) + "," + std::to_string(y);
            }
        }
        return "";
    }
    /// Preloads the big picture and waits until its decode is staged (no rows sent yet).
    void stageBig(TextureCache& cache, const std::string& name = "big.png") {
        writePng(name, kBigWide, kBigHigh, bigColor);
        cache.preload({name});
        for (int i = 0; i < 2000 && cache.stagedCount() == 0; ++i) {
            // A zero budget takes the decode and sends one band at most.
            EXPECT_EQ(cache.uploadPreloaded(0.0), 0);
            if (cache.stagedCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(cache.stagedCount(), 1u) << "the decode never arrived";
    }
};

const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>red.png</key><dict><key>frame</key><string>{{0,0},{8,4}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{8,4}</string></dict>
  <key>green.png</key><dict><key>frame</key><string>{{0,4},{8,4}}</string><key>offset</key><string>{1,-1}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{10,6}</string></dict>
  <key>turned.png</key><dict><key>frame</key><string>{{8,0},{8,4}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/><key>sourceSize</key><string>{8,4}</string></dict>
  <key>broken.png</key><dict><key>frame</key><string>nonsense</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)";

// Sheet 12 x 8: rows 0-3 red on the left 8 columns, rows 4-7 green; columns
// 8-11 hold the turned frame: its top half (rows 0-3 of the frame, the right
// columns after turning) blue, the rest white.
Color4B sheetColor(int x, int y) {
    if (x < 8) return y < 4 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
    return x >= 10 ? Color4B(0, 0, 255, 255) : Color4B(255, 255, 255, 255);
}

} // namespace

TEST_F(TextureTest, DensityVariantGivesTheSamePointSize) {
    writePng("1x/pic.png", 10, 6, [](int, int) { return Color4B(255, 0, 0, 255); });
    writePng("2x/pic.png", 20, 12, [](int, int) { return Color4B(0, 255, 0, 255); });
    struct Case { float contentScale; int pixels; Color4B color; };
    for (const Case& c : {Case{1.0f, 10, {255, 0, 0, 255}}, Case{2.0f, 20, {0, 255, 0, 255}}}) {
        FileUtils::instance().setContentScaleFactor(c.contentScale);
        TextureCache::instance().removeAllTextures();
        Texture2D* texture = TextureCache::instance().addImage("pic.png");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->pixelsWide(), c.pixels);
        EXPECT_EQ(texture->contentSize(), Size(10, 6));
        EXPECT_EQ(TextureCache::instance().addImage("pic.png"), texture) << "loaded once";
        const float uv[8] = {0, 1, 1, 1, 0, 0, 1, 0};
        drawFull(texture, uv);
        EXPECT_TRUE(near(pixel(30, 30), c.color));
    }
    EXPECT_EQ(TextureCache::instance().addImage("nope.png"), nullptr);
}

TEST_F(TextureTest, RemoveUnusedKeepsTexturesHeldElsewhere) {
    writePng("a.png", 2, 2, [](int, int) { return Color4B(); });
    writePng("b.png", 2, 2, [](int, int) { return Color4B(); });
    RefPtr<Texture2D> held = TextureCache::instance().addImage("a.png");
    TextureCache::instance().addImage("b.png");
    AutoreleasePool::current().drain();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::instance().count(), 1u);
    EXPECT_EQ(TextureCache::instance().textureForKey("a.png"), held.get());
    EXPECT_EQ(TextureCache::instance().textureForKey("b.png"), nullptr);
}

TEST_F(TextureTest, AtlasFramesInPointsAndPixels) {
    writeText("2x/ui/atlas.plist", kAtlas);
    writePng("2x/ui/sheet.png", 12, 8, sheetColor);
    FileUtils::instance().setContentScaleFactor(2.0f);
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui/atlas.plist"));
    EXPECT_EQ(cache.count(), 3u) << "the frame with a broken rectangle is skipped";
    SpriteFrame* green = cache.spriteFrameByName("green.png");
    ASSERT_TRUE(green);
    EXPECT_EQ(green->rectInPixels(), Rect(0, 4, 8, 4));
    EXPECT_EQ(green->rect(), Rect(0, 2, 4, 2)) << "sheet pixels at 2x become points";
    EXPECT_EQ(green->originalSize(), Size(5, 3));
    EXPECT_EQ(green->offset(), Vec2(0.5f, -0.5f));

    float uv[8];
    green->textureCoords(uv);
    drawFull(green->texture(), uv);
    EXPECT_TRUE(near(pixel(32, 32), Color4B(0, 255, 0, 255)));
    cache.spriteFrameByName("red.png")->textureCoords(uv);
    drawFull(cache.spriteFrameByName("red.png")->texture(), uv);
    EXPECT_TRUE(near(pixel(32, 32), Color4B(255, 0, 0, 255)));
    // The turned frame's top edge is the blue columns of the sheet.
    cache.spriteFrameByName("turned.png")->textureCoords(uv);
    drawFull(cache.spriteFrameByName("turned.png")->texture(), uv);
    EXPECT_TRUE(near(pixel(32, 60), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(pixel(32, 20), Color4B(255, 255, 255, 255)));
}

TEST_F(TextureTest, AtlasRemovalByFileAndUnused) {
    writeText("atlas.plist", kAtlas);
    writePng("sheet.png", 12, 8, sheetColor);
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("atlas.plist"));
    cache.addSpriteFrame(SpriteFrame::createWithTexture(cache.spriteFrameByName("red.png")->texture()), "own");
    RefPtr<SpriteFrame> held = cache.spriteFrameByName("red.png");
    AutoreleasePool::current().drain();
    cache.removeUnusedSpriteFrames();
    EXPECT_TRUE(cache.hasSpriteFrame("red.png"));
    EXPECT_FALSE(cache.hasSpriteFrame("green.png"));
    EXPECT_FALSE(cache.hasSpriteFrame("own"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("atlas.plist")) << "a partly dropped atlas loads again";
    EXPECT_TRUE(cache.hasSpriteFrame("green.png"));
    cache.addSpriteFrame(SpriteFrame::createWithTexture(held->texture()), "own");
    cache.removeSpriteFramesFromFile("atlas.plist");
    EXPECT_EQ(cache.count(), 1u) << "only the atlas's own frames go";
    EXPECT_EQ(cache.spriteFrameByName("green.png"), nullptr);
}

TEST_F(TextureTest, BadAtlasesFail) {
    writeText("noframes.plist", "<plist><dict><key>x</key><string>y</string></dict></plist>");
    writeText("nosheet.plist", kAtlas);
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("missing.plist"));
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("noframes.plist"));
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("nosheet.plist"));
    EXPECT_EQ(SpriteFrameCache::instance().count(), 0u);
}

TEST_F(TextureTest, TexturesComeBackAfterTheContextIsLost) {
    writePng("file.png", 4, 4, [](int, int) { return Color4B(255, 0, 0, 255); });
    RefPtr<Texture2D> fromFile = TextureCache::instance().addImage("file.png");
    std::vector<std::uint8_t> px(4 * 4 * 4, 0);
    for (std::size_t i = 0; i < px.size(); i += 4) { px[i + 1] = 255; px[i + 3] = 255; }
    Image green;
    green.initWithRawData(px.data(), 4, 4, true);
    RefPtr<Texture2D> fromMemory = Texture2D::createWithImage(green);
    const std::uint32_t oldName = fromFile->name();

    context().destroyContext();
    ASSERT_TRUE(context().recreate());
    ASSERT_TRUE(renderer().recoverContext());
    useWindow(kWidth, kHeight, 1.0f);

    EXPECT_NE(fromFile->name(), 0u);
    (void)oldName;
    const float uv[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    drawFull(fromFile, uv);
    EXPECT_TRUE(near(pixel(10, 10), Color4B(255, 0, 0, 255)));
    drawFull(fromMemory, uv);
    EXPECT_TRUE(near(pixel(10, 10), Color4B(0, 255, 0, 255)));
}

TEST_F(TextureTest, PreloadedPicturesDecodeAheadUploadInSlicesAndOutliveAPurge) {
    for (const char* name : {"a.png", "b.png", "c.png"})
        writePng(name, 16, 8, [](int x, int) { return Color4B(static_cast<std::uint8_t>(x * 10), 20, 30, 255); });
    writePng("alpha.png", 4, 4, [](int x, int y) { return Color4B(255, 0, 0, x == 1 && y == 2 ? 255 : 0); });
    TextureCache& cache = TextureCache::instance();
    cache.preload({"a.png", "b.png", "c.png", "alpha.png", "missing.png"});
    EXPECT_EQ(cache.count(), 0u) << "nothing is uploaded while the current scene runs its frame";
    // A picture asked for right away is made from its decode (or decoded on the spot).
    Texture2D* a = cache.addImage("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixelsWide(), 16);
    EXPECT_TRUE(a->isOpaque());
    int uploaded = 0;
    for (int frame = 0; frame < 200 && cache.count() < 4; ++frame) {
        uploaded += cache.uploadPreloaded(100.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(cache.count(), 4u) << "every known picture became a texture";
    EXPECT_GE(uploaded, 2);
    Texture2D* alpha = cache.textureForKey("alpha.png");
    ASSERT_TRUE(alpha);
    EXPECT_FALSE(alpha->isOpaque());
    EXPECT_EQ(alpha->paintedBox().x0, 1);
    EXPECT_EQ(alpha->paintedBox().y0, 2);
    EXPECT_EQ(alpha->paintedBox().x1, 2);
    EXPECT_EQ(alpha->paintedBox().y1, 3);
    // Held for the scene being prepared: a purge keeps them, the next preload lets them go.
    AutoreleasePool::current().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.count(), 4u);
    cache.preload({});
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.count(), 0u);
    Texture2D* b = cache.addImage("b.png");
    EXPECT_EQ(b, cache.textureForKey("b.png")) << "an ordinary load afterwards";
    // The decoded picture reloads from its file after a lost context, like any other.
    EXPECT_FALSE(cache.textureForKey("b.png")->filePath().empty());
}

TEST(AlphaFactsTest, OnePassFindsOpacityAndThePaintedBox) {
    struct Case {
        const char* what;
        int w, h;
        std::uint8_t (*alpha)(int x, int y);
        bool opaque;
        PixelBox painted;
    };
    const Case cases[] = {
        {"all opaque", 3, 2, [](int, int) -> std::uint8_t { return 255; }, true, {0, 0, 3, 2}},
        {"all clear", 3, 2, [](int, int) -> std::uint8_t { return 0; }, false, {}},
        {"one faint texel", 5, 4, [](int x, int y) -> std::uint8_t { return x == 3 && y == 1 ? 1 : 0; }, false,
         {3, 1, 4, 2}},
        {"opaque but one texel", 4, 3, [](int x, int y) -> std::uint8_t { return x == 0 && y == 2 ? 254 : 255; },
         false, {0, 0, 4, 3}},
        {"two corners", 6, 5, [](int x, int y) -> std::uint8_t { return (x == 1 && y == 0) || (x == 4 && y == 3) ? 9 : 0; },
         false, {1, 0, 5, 4}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> rgba(std::size_t(c.w) * c.h * 4, 7);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) rgba[(std::size_t(y) * c.w + x) * 4 + 3] = c.alpha(x, y);
        const AlphaFacts facts = AlphaFacts::scan(rgba.data(), c.w, c.h);
        EXPECT_EQ(facts.opaque, c.opaque) << c.what;
        EXPECT_EQ(facts.painted.empty(), c.painted.empty()) << c.what;
        if (!c.painted.empty()) {
            EXPECT_EQ((std::vector<int>{facts.painted.x0, facts.painted.y0, facts.painted.x1, facts.painted.y1}),
                      (std::vector<int>{c.painted.x0, c.painted.y0, c.painted.x1, c.painted.y1}))
                << c.what;
        }
    }
    EXPECT_FALSE(AlphaFacts::scan(nullptr, 0, 0).opaque) << "no pixels are not an opaque picture";
}

TEST_F(TextureTest, ABigPreloadGoesUpInBandsAndJoinsTheCacheOnlyWhole) {
    TextureCache& cache = TextureCache::instance();
    stageBig(cache);
    const int bands = (kBigHigh + TextureCache::bandRows(kBigWide) - 1) / TextureCache::bandRows(kBigWide);
    ASSERT_GE(bands, 3) << "the fixture must span several bands";
    int calls = 0;
    while (cache.stagedCount() == 1 && calls < 100) {
        EXPECT_EQ(cache.textureForKey("big.png"), nullptr) << "a partly sent texture is not in the cache";
        cache.uploadPreloaded(0.0);
        ++calls;
    }
    EXPECT_EQ(calls, bands) << "one band per call under a spent budget";
    Texture2D* big = cache.textureForKey("big.png");
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->isComplete());
    EXPECT_FALSE(big->isOpaque());
    EXPECT_EQ(big->paintedBox().x0, 1) << "the worker's alpha facts came along (column 0 is clear)";
    EXPECT_EQ(cache.addImage("big.png"), big);
    EXPECT_EQ(firstWrongTexel(texels(*big)), "");
    AutoreleasePool::current().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.count(), 1u) << "held for the scene being prepared";
}

TEST_F(TextureTest, AskingForAPartlySentPictureSendsTheRestAtOnce) {
    TextureCache& cache = TextureCache::instance();
    stageBig(cache);
    cache.uploadPreloaded(0.0); // the first band only
    ASSERT_EQ(cache.stagedCount(), 1u);
    std::vector<std::string> loads;
    cache.setLoadObserver([&](const std::string& path) { loads.push_back(path); });
    Texture2D* big = cache.addImage("big.png");
    cache.setLoadObserver(nullptr);
    ASSERT_TRUE(big);
    EXPECT_EQ(cache.stagedCount(), 0u);
    EXPECT_EQ(firstWrongTexel(texels(*big)), "");
    EXPECT_EQ(loads, std::vector<std::string>{path("big.png")}) << "the observer sees what was not complete";
    EXPECT_EQ(cache.uploadPreloaded(100.0), 0) << "nothing left to send";

    // Lost mid-way: the texture comes back whole from its file.
    stageBig(cache, "big2.png");
    context().destroyContext();
    ASSERT_TRUE(context().recreate());
    ASSERT_TRUE(renderer().recoverContext());
    useWindow(kWidth, kHeight, 1.0f);
    EXPECT_EQ(cache.uploadPreloaded(0.0), 1) << "nothing is left to send after the reload";
    Texture2D* big2 = cache.textureForKey("big2.png");
    ASSERT_TRUE(big2);
    EXPECT_EQ(firstWrongTexel(texels(*big)), "");
    EXPECT_EQ(firstWrongTexel(texels(*big2)), "");
}

TEST_F(TextureTest, EmptyTexturesAreTransparentAlsoAfterALostContext) {
    // Fill and free textures of the same size first: GL promises nothing about
    // the texels of an allocation without pixels (Mesa's software driver
    // happens to give zeros; a phone's may hand back this freed memory).
    constexpr int kSide = 96;
    std::vector<std::uint8_t> full(std::size_t(kSide) * kSide * 4, 200);
    for (int i = 0; i < 4; ++i) {
        Image image;
        image.initWithRawData(full.data(), kSide, kSide, true);
        RefPtr<Texture2D> filled = Texture2D::createWithImage(image, 1.0f, false);
        ASSERT_TRUE(filled);
        drawFull(filled.get(), std::array<float, 8>{0, 1, 1, 1, 0, 0, 1, 0}.data());
    }
    RefPtr<Texture2D> empty = Texture2D::createEmpty(kSide, kSide);
    ASSERT_TRUE(empty);
    const std::vector<std::uint8_t> clear(std::size_t(kSide) * kSide * 4, 0);
    EXPECT_TRUE(texels(*empty) == clear);
    context().destroyContext();
    ASSERT_TRUE(context().recreate());
    ASSERT_TRUE(renderer().recoverContext());
    useWindow(kWidth, kHeight, 1.0f);
    EXPECT_TRUE(texels(*empty) == clear) << "a reload without a kept copy is transparent too";
}

TEST_F(TextureTest, AFramebufferMadeRightAfterTheBoundOneWasDeletedDrawsIntoItsTexture) {
    RefPtr<Texture2D> first = Texture2D::createEmpty(8, 8);
    RefPtr<Texture2D> second = Texture2D::createEmpty(8, 8);
    {
        TextureFramebuffer fbo;
        renderer().pushTarget(fbo.ensureFor(*first), 8, 8, Size(8, 8));
        renderer().clear(Color4F(1, 0, 0, 1));
        renderer().popTarget(); // the window is bound again only when something draws
    }
    // GL hands out the deleted name again.
    TextureFramebuffer fbo;
    ASSERT_NE(fbo.ensureFor(*second), 0u);
    renderer().pushTarget(fbo.name(), 8, 8, Size(8, 8));
    renderer().clear(Color4F(0, 1, 0, 1));
    EXPECT_TRUE(near(pixel(3, 3), Color4B(0, 255, 0, 255)));
    renderer().popTarget();
}

TEST_F(TextureTest, AnAtlasInAPreloadListPreloadsItsSheetAtThePlistsDensity) {
    writeText("2x/ui/atlas.plist", kAtlas);
    writePng("2x/ui/sheet.png", 12, 8, sheetColor);
    FileUtils::instance().setContentScaleFactor(2.0f);
    EXPECT_EQ(SpriteFrameCache::sheetOf("ui/atlas.plist").path, path("2x/ui/sheet.png"));
    EXPECT_EQ(SpriteFrameCache::sheetOf("ui/atlas.plist").scale, 2.0f);
    EXPECT_TRUE(SpriteFrameCache::sheetOf("ui/none.plist").path.empty());
    TextureCache& textures = TextureCache::instance();
    textures.preload({"ui/atlas.plist"});
    for (int i = 0; i < 2000 && textures.count() == 0; ++i) {
        textures.uploadPreloaded(100.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Texture2D* sheet = textures.textureForKey(path("2x/ui/sheet.png"));
    ASSERT_TRUE(sheet) << "the sheet was preloaded";
    EXPECT_EQ(sheet->scale(), 2.0f);
    std::vector<std::string> loads;
    textures.setLoadObserver([&](const std::string& p) { loads.push_back(p); });
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("ui/atlas.plist"));
    textures.setLoadObserver(nullptr);
    EXPECT_TRUE(loads.empty()) << "the atlas found its sheet ready";
    EXPECT_EQ(SpriteFrameCache::instance().spriteFrameByName("red.png")->texture(), sheet);
}
