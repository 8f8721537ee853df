// Textures, the texture cache with density variants, atlases and context loss.

#include "GLTestSupport.hpp"

#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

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
