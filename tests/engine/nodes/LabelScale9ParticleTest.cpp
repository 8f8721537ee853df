// Labels (FreeType, fallback face), nine-slice sprites, particle systems, silhouettes.

#include "../render/GLTestSupport.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/LabelTTF.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/render/FontCatalog.hpp"
#include "engine/render/TextRasterizer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"

#include <filesystem>
#include <fstream>

using namespace engine;
using enginetest::near;

namespace {

// Absolute paths, so a test that needs a face asserts that the file exists instead of failing
// later on missing ink.
const char* kLatinFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
const char* kJapaneseFont = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
const char* kKoreanFont = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";

class NodesTest : public enginetest::GLTest {
protected:
    // A 320-pixel frame over a design width of 320 makes one point one pixel, so the tests can use
    // the same numbers for positions and for pixels read back. The catalog is emptied before the
    // Latin face is registered; the other way round the reset would drop it again.
    void SetUp() override {
        GLTest::SetUp();
        Director::getInstance()->setDesignWidth(320.0f); // the game's; the engine has none
        Director::getInstance()->setFrameSize(320, 480); // content scale 1
        FontCatalog::instance().reset();
        FontCatalog::instance().registerFont("ChalkboardSE-Bold", kLatinFont);
        FontCatalog::instance().setFallbackPath(kJapaneseFont);
    }
    // Director, font catalog and texture cache are singletons that outlive a test, so each is
    // emptied here. The base class goes last because it undoes the GL set-up that the textures
    // were made in.
    void TearDown() override {
        Director::getInstance()->end();
        FontCatalog::instance().reset();
        TextureCache::instance().removeAllTextures();
        GLTest::TearDown();
    }
    // Draws one node without a scene or a frame of the main loop. The target is first cleared to
    // alpha 0, so whatever has alpha afterwards was drawn by the node. The image has its top row
    // first, while node positions count up from the bottom.
    std::unique_ptr<Image> drawAlone(Node* node) {
        renderer().clear(Color4F(0, 0, 0, 0));
        node->visit(renderer(), AffineTransform::identity());
        return renderer().readTargetImage();
    }
    // Counts pixels more than half opaque in the half-open box x0..x1, y0..y1, in image rows.
    // Faint antialiased edges, alpha 128 or less, do not count, so small differences in smoothing
    // hardly move the result.
    static int inked(const Image& image, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += image.pixelAt(x, y).a > 128 ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(NodesTest, LabelDrawsGlyphsAndFallsBackForJapanese) {
    ASSERT_TRUE(std::filesystem::exists(kLatinFont) && std::filesystem::exists(kJapaneseFont))
        << "install fonts-comic-neue and fonts-motoya-l-maruberi";
    LabelTTF* label = LabelTTF::create("H", "ChalkboardSE-Bold", 40);
    ASSERT_TRUE(label);
    EXPECT_STREQ(label->className(), "LabelTTF");
    // Centred in the 64-pixel target, so the crossbar of the H runs through the middle pixel
    // checked below.
    label->setPosition(32, 32);
    label->setColor(Color3B(255, 0, 0));
    std::unique_ptr<Image> latin = drawAlone(label);
    EXPECT_GT(inked(*latin, 0, 0, 64, 64), 80) << "the H has ink";
    EXPECT_TRUE(near(latin->pixelAt(32, 32), Color4B(255, 0, 0, 255), 10)) << "the bar of the H, tinted";
    EXPECT_EQ(latin->pixelAt(2, 2).a, 0);

    // Shows first that the Latin face cannot supply this character; only then does ink in the next
    // picture prove the fallback.
    EXPECT_FALSE(TextRasterizer::hasGlyph(kLatinFont, U'\u3042'));
    label->setString("\xE3\x81\x82"); // HIRAGANA LETTER A
    std::unique_ptr<Image> kana = drawAlone(label);
    EXPECT_GT(inked(*kana, 0, 0, 64, 64), 80) << "drawn from the fallback face";

    // The chain goes on past a face that lacks the character: Hangul is not in the Japanese face.
    ASSERT_TRUE(std::filesystem::exists(kKoreanFont)) << "install fonts-nanum";
    EXPECT_FALSE(TextRasterizer::hasGlyph(kJapaneseFont, U'\uD55C'));
    // Only the Japanese face stands behind the Latin one here, and neither has the syllable. The
    // count taken below is therefore the baseline for a failed lookup.
    ASSERT_EQ(FontCatalog::instance().fallbackPaths().size(), 1u);
    LabelTTF* hangul = LabelTTF::create("\xED\x95\x9C", "ChalkboardSE-Bold", 40); // HANGUL SYLLABLE HAN
    hangul->setPosition(32, 32);
    const int before = inked(*drawAlone(hangul), 0, 0, 64, 64);
    // Builds a resource root with its own font table: a name, a tab and a file on each line, with
    // two fallback lines in the order they are to be tried. The stream is a temporary, so the
    // table is written and closed at the end of its statement, before a label needs it.
    std::filesystem::path table = std::filesystem::temp_directory_path() / "label-chain-root";
    std::filesystem::create_directories(table / "fonts");
    // Bare file names: found in the system font folders, as an installed game finds them.
    std::ofstream(table / "fonts/fonts.txt") << "ChalkboardSE-Bold\tComicNeue-Bold.otf\nfallback\tMTLmr3m.ttf\n"
                                                "fallback\tNanumSquareRoundB.ttf\n";
    // Kept so that the root can be put back before the folder is removed.
    const std::string oldRoot = FileUtils::instance().resourceRoot();
    FileUtils::instance().setResourceRoot(table.string() + "/");
    // Forgets the faces registered by SetUp, so this label can find its fonts only through the
    // table under the new root.
    FontCatalog::instance().reset();
    LabelTTF* chained = LabelTTF::create("\xED\x95\x9C", "ChalkboardSE-Bold", 40);
    ASSERT_TRUE(chained);
    chained->setPosition(32, 32);
    const int after = inked(*drawAlone(chained), 0, 0, 64, 64);
    EXPECT_GT(after, 80) << "the second fallback face draws it";
    EXPECT_NE(after, before) << "the first fallback alone could not";
    // Undoes the table: the root first, then the folder, then the catalog, which must forget the
    // two table fallbacks before the last part of the test. The reset also loses the Latin face,
    // hence the new registration.
    FileUtils::instance().setResourceRoot(oldRoot);
    std::filesystem::remove_all(table);
    FontCatalog::instance().reset();
    FontCatalog::instance().registerFont("ChalkboardSE-Bold", kLatinFont);

    FontCatalog::instance().setFallbackPath("");
    LabelTTF* without = LabelTTF::create("\xE3\x81\x82", "ChalkboardSE-Bold", 40);
    without->setPosition(32, 32);
    std::unique_ptr<Image> missing = drawAlone(without);
    // Compares with the earlier kana picture and does not ask for zero ink, since a face may draw
    // a mark of its own for a character it lacks.
    EXPECT_NE(inked(*missing, 0, 0, 64, 64), inked(*kana, 0, 0, 64, 64)) << "the fallback made the difference";
}

// The size given to a label is in points. A 640-pixel frame over 320 points gives a content scale
// of 2, so the second label needs twice the texture pixels for the same size in points.
TEST_F(NodesTest, LabelSizeInPointsIsTheSameAtEveryDensity) {
    LabelTTF* one = LabelTTF::create("Pencil", "ChalkboardSE-Bold", 22);
    ASSERT_TRUE(one);
    // Changed between the two labels because the texture is made for the density in force when the
    // label is created.
    Director::getInstance()->setFrameSize(640, 960);
    LabelTTF* two = LabelTTF::create("Pencil", "ChalkboardSE-Bold", 22);
    ASSERT_TRUE(two);
    EXPECT_NEAR(two->getContentSize().width, one->getContentSize().width, 1.0f);
    EXPECT_NEAR(two->getContentSize().height, one->getContentSize().height, 1.0f);
    // Two pixels of slack allow for rounding to whole pixels: a first texture 70 pixels wide
    // accepts 138 to 142 for the second.
    EXPECT_NEAR(two->getTexture()->pixelsWide(), 2 * one->getTexture()->pixelsWide(), 2);
    // Two empty labels would agree in every check above; this rules them out.
    EXPECT_GT(one->getContentSize().width, 30.0f);
    // Unknown font names still draw with the first listed font.
    EXPECT_TRUE(LabelTTF::create("x", "NoSuchFont", 12));
}

TEST_F(NodesTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 12 x 12 picture: 4-pixel red border ring, green centre.
    writePng("panel.png", 12, 12, [](int x, int y) {
        // The corner is tested before the ring, so blue replaces red where both apply. With one
        // corner marked, a picture drawn upside down or mirrored shows.
        const bool edge = x < 4 || x >= 8 || y < 4 || y >= 8;
        if (x < 4 && y < 4) return Color4B(0, 0, 255, 255); // top-left corner blue
        return edge ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
    });
    // The rectangle is the stretchable middle: 4 in from the left and top, 4 wide and high, which
    // leaves caps of 4 on every side of the 12.
    Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect(4, 4, 4, 4));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getOriginalSize(), Size(12, 12));
    // The caps take 8 of each dimension, so the 4 x 4 middle is stretched to 52 x 32.
    panel->setPreferredSize(Size(60, 40));
    // With the anchor in the lower-left corner the position is that corner, not the panel's
    // centre.
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(2, 2);
    std::unique_ptr<Image> image = drawAlone(panel); // image rows: top first
    // Panel covers x 2..62, y 2..42 (GL), i.e. image rows 22..62.
    EXPECT_TRUE(near(image->pixelAt(4, 24), Color4B(0, 0, 255, 255))) << "top-left corner, unstretched";
    EXPECT_TRUE(near(image->pixelAt(4, 40), Color4B(255, 0, 0, 255))) << "left edge below the corner";
    EXPECT_TRUE(near(image->pixelAt(32, 24), Color4B(255, 0, 0, 255))) << "top edge";
    EXPECT_TRUE(near(image->pixelAt(32, 42), Color4B(0, 255, 0, 255))) << "stretched centre";
    EXPECT_TRUE(near(image->pixelAt(60, 42), Color4B(255, 0, 0, 255))) << "right edge keeps 4 points";
    EXPECT_TRUE(near(image->pixelAt(32, 60), Color4B(255, 0, 0, 255))) << "bottom edge";
    EXPECT_EQ(image->pixelAt(32, 10).a, 0) << "nothing above the panel";

    // Smaller than its caps: the caps shrink, nothing overflows.
    panel->setPreferredSize(Size(4, 4));
    // The caps alone want 8 points each way and get 4. Unshrunk they would reach x 10 and image
    // row 54 and so cover the pixel checked next; shrunk, the panel ends at x 6 and row 58.
    image = drawAlone(panel);
    EXPECT_EQ(image->pixelAt(8, 56).a, 0);
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
}

namespace {

// Writes a particle definition with only the varying values open. The parameters are not in the
// order of the format: life is last here but follows duration in the text, and swapped floats
// would compile. Start and finish sizes and colours are equal, so a particle looks the same all
// its life, and equal radii keep a ring at 20 points.
std::string particlePlist(int type, float duration, float angle, float speed, float life) {
    // Must hold the whole filled-in text: snprintf cuts a longer one short, which would leave the
    // plist unclosed.
    char text[2048];
    std::snprintf(text, sizeof text, R"(<plist><dict>
      <key>emitterType</key><integer>%d</integer><key>maxParticles</key><integer>40</integer>
      <key>duration</key><real>%g</real><key>particleLifespan</key><real>%g</real>
      <key>angle</key><real>%g</real><key>speed</key><real>%g</real>
      <key>startParticleSize</key><real>6</real><key>finishParticleSize</key><real>6</real>
      <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
      <key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
      <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
      <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
      <key>maxRadius</key><real>20</real><key>minRadius</key><real>20</real>
      <key>rotatePerSecond</key><real>0</real>
      <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>771</integer>
      <key>textureFileName</key><string>dot.png</string></dict></plist>)",
                  type, duration, life, angle, speed);
    return text;
}

} // namespace

TEST_F(NodesTest, ParticleSystemEndsAndRemovesItself) {
    writePng("dot.png", 4, 4, [](int, int) { return Color4B(255, 255, 255, 255); });
    writeText("puff.plist", particlePlist(0, 0.2f, 0, 0, 0.3f));
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    ParticleSystem* puff = ParticleSystem::create("puff.plist");
    ASSERT_TRUE(puff);
    // Holds the system through its own removal. Without this reference the parent's could be the
    // last, and the checks after the loop would read a freed object.
    RefPtr<ParticleSystem> watch = puff;
    puff->setAutoRemoveOnFinish(true);
    scene->addChild(puff);
    Director::getInstance()->mainLoop();
    // About 0.17 seconds in, still within the emission time.
    for (int i = 0; i < 10; ++i) Director::getInstance()->mainLoop();
    EXPECT_GT(puff->getParticleCount(), 0u);
    EXPECT_EQ(puff->getBlendFunc(), BlendFunc::normal()) << "SRC_ALPHA source becomes ONE for premultiplied colour";
    // Stops as soon as the system has left its parent. The limit of 60 frames turns a system that
    // never ends into a failed check instead of an endless test.
    for (int i = 0; i < 60 && puff->getParent(); ++i) Director::getInstance()->mainLoop();
    EXPECT_FALSE(puff->isActive());
    EXPECT_EQ(puff->getParticleCount(), 0u);
    EXPECT_EQ(puff->getParent(), nullptr) << "removed itself when finished";
    EXPECT_EQ(ParticleSystem::create("missing.plist"), nullptr);
}

TEST_F(NodesTest, AParticleTextureNameThatLeavesTheResourceFoldersIsRefused) {
    // A real picture one folder above the resource root, named two ways.
    const std::string outside = writePng("outside.png", 4, 4, [](int, int) { return Color4B(255, 0, 0, 255); });
    // The root is moved one level below the picture, so the climbing name points at a file that
    // really exists. A missing texture then comes from the refusal and not from a failed read.
    FileUtils::instance().setResourceRoot(path("res"));
    for (const std::string& name : {std::string("../outside.png"), outside, std::string("/etc/passwd")}) {
        std::string plist = particlePlist(0, 0.2f, 0, 0, 0.3f);
        // Seven is the length of the placeholder name, so just the text between the string tags is
        // exchanged.
        plist.replace(plist.find("dot.png"), 7, name);
        writeText("res/bad.plist", plist);
        std::vector<std::string> lines;
        // The sink writes into a vector local to this pass. The previous sink is put back right
        // after the load, before an assertion can leave the test and let the vector go.
        const LogSink previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
        RefPtr<ParticleSystem> system = ParticleSystem::create("bad.plist");
        setLogSink(previous);
        ASSERT_TRUE(system) << name << ": the particles still run, as squares";
        EXPECT_EQ(system->getTexture(), nullptr) << name;
        ASSERT_FALSE(lines.empty());
        // Checks the first line logged, so the refusal must be reported before anything else about
        // this system.
        EXPECT_EQ(lines[0], "PARTICLE: texture name '" + name + "' refused: absolute or with '..'");
    }
}

TEST_F(NodesTest, ParticleModesHonourTheSystemsRotation) {
    writePng("dot.png", 4, 4, [](int, int) { return Color4B(255, 255, 255, 255); });
    struct Case {
        const char* name;
        std::string plist;
        float rotation;
        bool left, right;
    };
    // At 60 points a second for 20 frames the oldest particle gets about 20 points from the
    // emitter at x 32, to about x 52. Turned by 180 degrees it goes as far to the left, to about x
    // 12. The ring particle sits still at x 12.
    const Case cases[] = {
        {"gravity to the right", particlePlist(0, -1, 0, 60, 0.4f), 0, false, true},
        {"turned 180 degrees", particlePlist(0, -1, 0, 60, 0.4f), 180, true, false},
        {"radius ring", particlePlist(1, -1, 0, 0, 0.4f), 0, true, false},
    };
    for (const Case& c : cases) {
        writeText("p.plist", c.plist);
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        ParticleSystem* system = ParticleSystem::create("p.plist");
        ASSERT_TRUE(system) << c.name;
        system->setPosition(32, 32);
        system->setRotation(c.rotation);
        scene->addChild(system);
        for (int i = 0; i < 20; ++i) Director::getInstance()->mainLoop();
        // The two strips checked below end 4 pixels short of the emitter on either side. A newborn
        // particle is 6 wide and reaches only 3 to each side, so it inks neither strip.
        std::unique_ptr<Image> image = drawAlone(scene);
        // The angle-0 ring particle sits at (-radius, 0): left of the emitter.
        EXPECT_EQ(inked(*image, 0, 28, 28, 36) > 0, c.left) << c.name;
        EXPECT_EQ(inked(*image, 36, 28, 64, 36) > 0, c.right) << c.name;
        // Ends each case's scene so that the next one starts with runWithScene again.
        Director::getInstance()->end();
    }
}

TEST_F(NodesTest, SilhouetteFillsAShapeWithTheClearColour) {
    // A sprite whose left half is opaque and right half half-transparent.
    writePng("shape.png", 8, 8, [](int x, int) { return Color4B(10, 200, 30, x < 4 ? 255 : 128); });
    Sprite* shape = Sprite::create("shape.png");
    ASSERT_TRUE(shape);
    shape->setBlendFunc(BlendFunc::silhouette());
    // Centres the 8 x 8 sprite on the 8 x 8 picture, covering it exactly.
    shape->setPosition(4, 4);
    RenderTexture* picture = RenderTexture::create(8, 8, 1.0f);
    picture->beginWithClear(0.42f, 0.15f, 0.04f, 1.0f);
    shape->visit(renderer(), AffineTransform::identity());
    picture->end();
    std::unique_ptr<Image> image = picture->newImage();
    // The sprite's own green is gone: the clear colour is kept in proportion to the sprite's
    // alpha. Opaque, 0.42 x 255 gives 107; on the half-transparent side 107 x 128 / 255 gives 54,
    // and alpha drops to 128 with it.
    EXPECT_TRUE(near(image->pixelAt(1, 4), Color4B(107, 38, 10, 255)));
    EXPECT_TRUE(near(image->pixelAt(6, 4), Color4B(54, 19, 5, 128)));
}
