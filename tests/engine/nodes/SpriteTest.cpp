// Pixel tests of Sprite: pictures, frames, tint, opacity, flips, blend functions.

#include "../render/GLTestSupport.hpp"

#include "engine/nodes/Sprite.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

using namespace engine;
using enginetest::near;

namespace {

// Fixture for drawing one node tree into the test target and reading pixels back. Tests write
// their pictures first and then load them by name through the caches, so a file must exist before
// the sprite that uses it is created.
class SpriteTest : public enginetest::GLTest {
protected:
    void TearDown() override {
        // Both caches are singletons that outlive a test, so a picture such as "halves.png" would
        // otherwise still be cached under its name when the next test writes its own. They are
        // emptied before the base class tears down its part.
        SpriteFrameCache::instance().removeAllSpriteFrames();
        TextureCache::instance().removeAllTextures();
        GLTest::TearDown();
    }
    // Clears to transparent black so that a pixel the node does not cover reads as 0, 0, 0, 0. The
    // identity transform makes the node's own position count from the corner of the target, and
    // the flush sends out queued quads before a test reads pixels.
    void drawAlone(Node* node) {
        renderer().clear(Color4F(0, 0, 0, 0));
        node->visit(renderer(), AffineTransform::identity());
        renderer().flush();
    }
    // 8x8 picture: left half red, right half green, top row (y from top 0) blue.
    std::string halves() {
        return writePng("halves.png", 8, 8, [](int x, int y) {
            if (y == 0) return Color4B(0, 0, 255, 255);
            return x < 4 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
        });
    }
};

} // namespace

TEST_F(SpriteTest, PictureDrawsUprightAtItsPointSizeAroundTheAnchor) {
    halves();
    Sprite* sprite = Sprite::create("halves.png");
    ASSERT_TRUE(sprite);
    EXPECT_STREQ(sprite->className(), "Sprite");
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    EXPECT_EQ(sprite->getPictureName(), "halves.png");
    sprite->setPosition(32, 32);
    sprite->setScale(4.0f); // 32 x 32 points centred at (32, 32)
    drawAlone(sprite);
    // The sprite covers 16 to 48 on both axes and a texel is 4 pixels wide. x = 20 falls in column
    // (20 - 16) / 4 = 1, which is red, and x = 44 in column 7, which is green. Pixel y runs
    // upwards, so y = 46 lies in the top texel row, 44 to 48.
    EXPECT_TRUE(near(pixel(20, 30), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(44, 30), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(pixel(30, 46), Color4B(0, 0, 255, 255))) << "the first PNG row is the top";
    EXPECT_TRUE(near(pixel(10, 10), Color4B(0, 0, 0, 0)));
}

TEST_F(SpriteTest, TintOpacityAndFlips) {
    writePng("white.png", 4, 4, [](int, int) { return Color4B(255, 255, 255, 255); });
    halves();
    // `left` is the colour expected at one fixed point in the left half of the sprite. It is
    // premultiplied: red at opacity 128 over a transparent target reads 128, 0, 0, 128. A blue
    // tint on red leaves no colour at all, so that row expects just the alpha of 51.
    struct Case {
        const char* name;
        Color3B tint;
        std::uint8_t opacity;
        bool flipX;
        float scaleX;
        Color4B left;
    };
    const Case cases[] = {
        {"tint", {255, 128, 0}, 255, false, 4, {255, 128, 0, 255}},
        {"opacity", {255, 255, 255}, 128, false, 4, {128, 0, 0, 128}},
        {"tint and opacity", {0, 0, 255}, 51, false, 4, {0, 0, 0, 51}},
        {"flipX", {255, 255, 255}, 255, true, 4, {0, 255, 0, 255}},
        {"negative scale", {255, 255, 255}, 255, false, -4, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        // The tint row needs white texels to show the tint unchanged. Its picture is 4 texels wide
        // and drawn at scale 8, the others are 8 wide at scale 4, so all rows cover the same 32 x
        // 32 box and can share one sample point.
        Sprite* sprite = Sprite::create(c.name == std::string("tint") ? "white.png" : "halves.png");
        ASSERT_TRUE(sprite);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        sprite->setFlipX(c.flipX);
        sprite->setPosition(32, 32);
        sprite->setScaleX(c.name == std::string("tint") ? 8.0f : c.scaleX);
        sprite->setScaleY(c.name == std::string("tint") ? 8.0f : 4.0f);
        drawAlone(sprite);
        // The point lies in the second column from the left. Both the flip and the negative scale
        // mirror about the centred anchor, so the box stays put and the point shows green from the
        // right half.
        EXPECT_TRUE(near(pixel(20, 30), c.left)) << c.name;
    }
}

TEST_F(SpriteTest, SetTextureShowsTheWholeNewPicture) {
    writePng("big.png", 16, 8, [](int, int) { return Color4B(0, 0, 255, 255); });
    halves();
    // Starts from a 4 x 4 part of the picture, so that a texture rectangle kept by mistake across
    // setTexture would show up in the checks below.
    Sprite* sprite = Sprite::createWithTexture(TextureCache::instance().addImage("halves.png"), Rect(0, 0, 4, 4));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    sprite->setTexture(TextureCache::instance().addImage("big.png"));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 16, 8));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    EXPECT_EQ(sprite->getPictureName(), "big.png") << "dumps name the picture, not its path";
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(4.0f);
    drawAlone(sprite);
    // At scale 4 from the corner the picture covers 64 x 32, and this point is in its last column
    // (60 / 4 = 15) and top row (28 / 4 = 7). The old 4 x 4 rectangle would have reached just 16 x
    // 16.
    EXPECT_TRUE(near(pixel(60, 28), Color4B(0, 0, 255, 255)));
}

TEST_F(SpriteTest, AtlasFrameWithTrimmingAndFrameSwap) {
    writePng("sheet.png", 8, 4, [](int x, int) { return x < 4 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255); });
    writeText("atlas.plist", R"(<plist><dict><key>frames</key><dict>
      <key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{2,0}</string>
        <key>rotated</key><false/><key>sourceSize</key><string>{8,4}</string></dict>
      <key>b.png</key><dict><key>frame</key><string>{{4,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
        <key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string></dict>
      </dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("atlas.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4)) << "the untrimmed size";
    EXPECT_EQ(sprite->getPictureName(), "a.png");
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(8.0f); // 64 x 32 box; trimmed 4x4 sits at x 4..8 of the box (offset +2)
    drawAlone(sprite);
    // The trimmed part starts at (8 - 4) / 2 + 2 = 4 points, which is pixel 32 at scale 8. x = 10
    // is therefore in the trimmed-away margin and x = 50 in the red part.
    EXPECT_TRUE(near(pixel(10, 10), Color4B(0, 0, 0, 0)));
    EXPECT_TRUE(near(pixel(50, 10), Color4B(255, 0, 0, 255)));

    // Anchor and scale carry over to the new frame, which has no trimming: it covers 32 x 32 from
    // the corner, so the point that was empty before is now green.
    sprite->setDisplayFrame(SpriteFrameCache::instance().spriteFrameByName("b.png"));
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::instance().spriteFrameByName("b.png")));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    drawAlone(sprite);
    EXPECT_TRUE(near(pixel(10, 10), Color4B(0, 255, 0, 255)));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
}

TEST_F(SpriteTest, EraseBlendPunchesAHoleInPaint) {
    writePng("dot.png", 4, 4, [](int, int) { return Color4B(255, 255, 255, 255); });
    Sprite* eraser = Sprite::create("dot.png");
    ASSERT_TRUE(eraser);
    eraser->setBlendFunc(BlendFunc::erase());
    eraser->setPosition(16, 16);
    // Erasing needs paint to remove, so this clears to opaque red instead of using drawAlone. The
    // dot covers 14 to 18 on both axes; its full alpha takes away colour and alpha alike, and the
    // far point keeps its red.
    renderer().clear(Color4F(1, 0, 0, 1));
    eraser->visit(renderer(), AffineTransform::identity());
    renderer().flush();
    EXPECT_TRUE(near(pixel(16, 16), Color4B(0, 0, 0, 0)));
    EXPECT_TRUE(near(pixel(40, 40), Color4B(255, 0, 0, 255)));
}

TEST_F(SpriteTest, SpritesOfOneAtlasBatchIntoOneDrawCall) {
    halves();
    Node* root = Node::create();
    for (int i = 0; i < 10; ++i) {
        Sprite* s = Sprite::create("halves.png");
        s->setPosition(static_cast<float>(i * 5), 10);
        root->addChild(s);
    }
    // The draw call count belongs to a finished frame, hence beginFrame and endFrame here instead
    // of a bare flush. The sprites are 8 wide and 5 apart, so they overlap and still have to share
    // one call.
    renderer().beginFrame();
    root->visit(renderer(), AffineTransform::identity());
    renderer().endFrame();
    EXPECT_EQ(renderer().drawCallsLastFrame(), 1u);
}
