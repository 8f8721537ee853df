// The drawing canvas: dab rows, each brush's recipe painted into the two layers, stroke state, start picture.
#include "DoodleTestSupport.hpp"

#include "engine/core/input/TouchDispatcher.hpp"
#include "game/doodle/brushes/ChalkPen.hpp"
#include "game/doodle/brushes/DoubleColorPen.hpp"
#include "game/doodle/brushes/Eraser.hpp"
#include "game/doodle/brushes/LightPen.hpp"
#include "game/doodle/brushes/NormalPen.hpp"
#include "game/doodle/brushes/RandomColorPen.hpp"
#include "game/doodle/brushes/Stamp.hpp"
#include "game/doodle/canvas/DrawPenCanvas.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"

#include "engine/nodes/LayerColor.hpp"

namespace doodletest {
namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;
using namespace doodle;

const Color4B kClear(0, 0, 0, 0);

/// A dab sprite that remembers where it was drawn.
class CountingSprite : public engine::Sprite {
  public:
    static CountingSprite* make() {
        auto* s = new CountingSprite();
        s->init();
        s->autorelease();
        return s;
    }
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parent) override {
        positions.push_back(getPosition());
        Sprite::visit(renderer, parent);
    }
    std::vector<Vec2> positions;
};

class CanvasTest : public DoodleTest {
  protected:
    void SetUp() override {
        DoodleTest::SetUp();
        m_canvas = DrawPenCanvas::create(200, 150);
        ASSERT_TRUE(m_canvas);
        director()->getTouchDispatcher()->addStandardDelegate(m_canvas.get(), 0);
    }
    void TearDown() override {
        director()->getTouchDispatcher()->removeDelegate(static_cast<engine::StandardTouchDelegate*>(m_canvas.get()));
        m_canvas.reset();
        DoodleTest::TearDown();
    }
    Color4B mainAt(int x, int y) { return pixelOf(m_canvas->getRenderTexture(), x, y); }
    Color4B auxAt(int x, int y) { return pixelOf(m_canvas->getAuxRenderTexture(), x, y); }
    static Color4B opaque(Color3B c) { return Color4B(c.r, c.g, c.b, 255); }

    NormalPen* normal(Color3B color, float scale = 1.0f) {
        NormalPen* pen = NormalPen::create();
        pen->setColor(color);
        pen->setScale(scale);
        return pen;
    }

    engine::RefPtr<DrawPenCanvas> m_canvas;
};

TEST_F(CanvasTest, StartsEmptyWithAGreyPencilAndNoStroke) {
    auto* pen = dynamic_cast<NormalPen*>(m_canvas->getBrush());
    ASSERT_TRUE(pen);
    EXPECT_EQ(pen->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(m_canvas->getContentSize(), engine::Size(200, 150));
    EXPECT_EQ(m_canvas->getLastPoint(), Vec2());
    ASSERT_EQ(m_canvas->getChildrenCount(), 2u);
    EXPECT_EQ(m_canvas->getChildren()[0], m_canvas->getRenderTexture());
    EXPECT_EQ(m_canvas->getChildren()[1], m_canvas->getAuxRenderTexture()) << "the auxiliary layer lies above";
    EXPECT_EQ(m_canvas->getRenderTexture()->getPosition(), Vec2(100, 75));
    m_canvas->setStartNode(nullptr);
    EXPECT_TRUE(near(mainAt(100, 75), kClear));
}

TEST_F(CanvasTest, DabRowsStartAtTheFromPointAndStopShortOfTheEnd) {
    CountingSprite* dab = CountingSprite::make();
    struct Case {
        Vec2 from, to;
        int spacing;
        std::vector<float> xs;
    };
    const std::vector<Case> cases = {
        {{10, 20}, {20, 20}, 1, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {{10, 20}, {10.5f, 20}, 1, {10}},             // less than a point: one dab at the start
        {{10, 20}, {30, 20}, 8, {10, 18, 26}},        // chalk-like spacing
        {{10, 20}, {14, 20}, 0, {10, 11, 12, 13}},    // a spacing of 0 is taken as 1, never a stall
    };
    m_canvas->getRenderTexture()->begin();
    for (const Case& c : cases) {
        dab->positions.clear();
        m_canvas->drawLine(c.from, c.to, dab, c.spacing, false);
        ASSERT_EQ(dab->positions.size(), c.xs.size()) << "spacing " << c.spacing;
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(dab->positions[i].x, c.xs[i], 1e-4);
    }
    m_canvas->getRenderTexture()->end();
}

TEST_F(CanvasTest, PencilPaintsItsColourWhereTheFingerGoesAndMoves) {
    m_canvas->setBrush(normal({196, 0, 0}));
    stroke({{40, 40}, {120, 40}});
    EXPECT_TRUE(near(mainAt(40, 40), Color4B(196, 0, 0, 255)));
    EXPECT_TRUE(near(mainAt(80, 40), Color4B(196, 0, 0, 255)));
    EXPECT_TRUE(near(mainAt(115, 40), Color4B(196, 0, 0, 255)));
    EXPECT_TRUE(near(mainAt(80, 70), kClear));
    EXPECT_EQ(m_canvas->getLastPoint(), Vec2()) << "the lift ends the stroke";
}

TEST_F(CanvasTest, HighlighterKeepsItsCoreInTheAuxiliaryLayerUntilTheFingerLifts) {
    LightPen* pen = LightPen::create();
    pen->setMainColor({0, 120, 255});
    pen->setShadowColor({0, 120, 255});
    pen->setCenterColor({255, 255, 255});
    pen->setScale(0.5f);
    m_canvas->setBrush(pen);
    touch(0, 60, 60);
    EXPECT_EQ(m_canvas->getLastPoint(), Vec2(60, 60));
    EXPECT_TRUE(near(auxAt(60, 60), Color4B(255, 255, 255, 255), 6)) << "white core while the finger is down";
    const Color4B glow = mainAt(60, 60);
    EXPECT_GT(glow.b, glow.r) << "blue glow under it";
    touch(2, 60, 60);
    EXPECT_TRUE(near(auxAt(60, 60), kClear)) << "auxiliary layer cleared at the lift";
    EXPECT_TRUE(near(mainAt(60, 60), Color4B(255, 255, 255, 255), 6)) << "core merged into the picture";
}

TEST_F(CanvasTest, TwoColourPenDrawsTheInsideOverADoubleWidthOutline) {
    DoubleColorPen* pen = DoubleColorPen::create();
    pen->setOutsideColor({0, 0, 0});
    pen->setInsideColor({255, 222, 0});
    m_canvas->setBrush(pen);
    // The return leg crosses the outline of the first: the core stays on top.
    stroke({{30, 75}, {170, 75}, {100, 75}});
    EXPECT_TRUE(near(mainAt(100, 75), Color4B(255, 222, 0, 255), 6));
    const Color4B rim = mainAt(100, 75 + 11);
    EXPECT_GT(rim.a, 200) << "the outline is twice the core's size";
    EXPECT_LT(rim.r + rim.g + rim.b, 60) << "and black";
    EXPECT_EQ(m_canvas->getBrushSprite1()->getScale(), 2.0f);
}

TEST_F(CanvasTest, ChalkSpacesAndTurnsItsDabsAndNeverStallsAtScaleZero) {
    ChalkPen* chalk = ChalkPen::create();
    chalk->setColor({255, 255, 255});
    m_canvas->setBrush(chalk);
    EXPECT_EQ(m_canvas->chalkSpacing(), 8) << "20-point chalk at scale 1";
    stroke({{20, 100}, {180, 100}});
    int painted = 0;
    for (int x = 20; x < 180; x += 4)
        painted += mainAt(x, 100).a > 0 ? 1 : 0;
    EXPECT_GT(painted, 30);

    ChalkPen* thinnest = ChalkPen::create();
    thinnest->setColor({255, 0, 0});
    thinnest->setScale(0.0f);
    m_canvas->setBrush(thinnest);
    EXPECT_EQ(m_canvas->chalkSpacing(), 1);
    stroke({{20, 30}, {60, 30}}); // must return
    EXPECT_TRUE(near(mainAt(40, 30), kClear)) << "a zero-size dab leaves nothing";
}

TEST_F(CanvasTest, RandomPenUsesOneNewWheelColourPerTouchEvent) {
    m_canvas->setBrush(RandomColorPen::create());
    touch(0, 20, 20);
    Color3B previous = m_canvas->getBrushSprite1()->getColor();
    for (int i = 1; i <= 6; ++i) {
        touch(1, 20.0f + 20 * i, 20);
        const Color3B now = m_canvas->getBrushSprite1()->getColor();
        EXPECT_NE(now, previous) << "event " << i;
        // The whole row of this event has that colour.
        const Color4B mid = mainAt(20 + 20 * i - 10, 20);
        EXPECT_TRUE(near(mid, opaque(now), 6)) << "event " << i;
        previous = now;
    }
    touch(2, 140, 20);
}

TEST_F(CanvasTest, StampIsPlacedOnceWhereTheFingerGoesDown) {
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("DrawResources/stamp/stamp.plist"));
    Stamp* stamp = Stamp::create();
    stamp->setFileName("stamp_2.png");
    m_canvas->setBrush(stamp);
    stroke({{50, 75}, {100, 75}, {150, 75}});
    EXPECT_GT(mainAt(50, 75).a, 0);
    EXPECT_TRUE(near(mainAt(150, 75), kClear)) << "dragging places nothing";
    EXPECT_TRUE(near(mainAt(100, 75), kClear));
}

TEST_F(CanvasTest, EraserRemovesPaintAndLetsTheBackgroundShowThrough) {
    m_canvas->setBrush(normal({0, 0, 0}, 3.0f));
    stroke({{60, 75}, {140, 75}});
    ASSERT_TRUE(near(mainAt(100, 75), Color4B(0, 0, 0, 255)));
    Eraser* eraser = Eraser::create();
    eraser->setScale(3.0f);
    m_canvas->setBrush(eraser);
    stroke({{100, 75}, {101, 75}});
    EXPECT_EQ(mainAt(100, 75).a, 0);
    EXPECT_EQ(mainAt(60, 75).a, 255) << "only under the eraser";

    // On screen: the canvas over a green backdrop shows green where it was erased.
    engine::LayerColor* backdrop = engine::LayerColor::create(Color4B(0, 255, 0, 255), 200, 150);
    engine::RenderFrame::bindWindow(*director(), renderer(), context());
    renderer().clear(engine::Color4F(0, 0, 0, 1));
    backdrop->visit(renderer(), engine::AffineTransform::identity());
    m_canvas->setPosition(Vec2(100, 75));
    m_canvas->visit(renderer(), engine::AffineTransform::identity());
    renderer().flush();
    EXPECT_TRUE(near(screenPixel(100, 75), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(screenPixel(62, 75), Color4B(0, 0, 0, 255)));
}

TEST_F(CanvasTest, SettingTheCurrentBrushAgainKeepsItsDabSprites) {
    NormalPen* pen = normal({196, 0, 0});
    m_canvas->setBrush(pen);
    engine::Sprite* before = m_canvas->getBrushSprite1();
    pen->setColor({0, 0, 255});
    m_canvas->setBrush(pen);
    EXPECT_EQ(m_canvas->getBrushSprite1(), before);
    stroke({{30, 30}, {40, 30}});
    EXPECT_TRUE(near(mainAt(30, 30), Color4B(196, 0, 0, 255))) << "strokes unchanged until a new brush";
}

TEST_F(CanvasTest, SwitchingBrushesKeepsUnusedSpritesUntilTheyAreRebuilt) {
    auto light = [] {
        LightPen* pen = LightPen::create();
        pen->setMainColor({0, 0, 255});
        pen->setShadowColor({0, 0, 255});
        pen->setCenterColor({255, 255, 255});
        return pen;
    };
    m_canvas->setBrush(light());
    engine::Sprite* shadow = m_canvas->getBrushSprite2();
    engine::Sprite* core = m_canvas->getBrushSprite3();
    ASSERT_TRUE(shadow && core);
    EXPECT_EQ(shadow->getOpacity(), 8);
    m_canvas->setBrush(normal({0, 255, 0}));
    EXPECT_EQ(m_canvas->getBrushSprite2(), shadow);
    EXPECT_EQ(m_canvas->getBrushSprite3(), core);
    stroke({{50, 50}, {60, 50}});
    EXPECT_TRUE(near(auxAt(50, 50), kClear));
    EXPECT_TRUE(near(mainAt(50, 50), Color4B(0, 255, 0, 255))) << "no glow under the pencil";
    m_canvas->setBrush(light());
    EXPECT_NE(m_canvas->getBrushSprite2(), shadow);
    EXPECT_NE(m_canvas->getBrushSprite3(), core);
}

TEST_F(CanvasTest, StartNodeIsPaintedOnceCentredOnTheCanvas) {
    engine::LayerColor* square = engine::LayerColor::create(Color4B(255, 0, 0, 255), 20, 20);
    square->setIgnoreAnchorPointForPosition(false);
    square->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_canvas->setStartNode(square);
    EXPECT_EQ(square->getPosition(), Vec2(100, 75));
    EXPECT_TRUE(near(mainAt(100, 75), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(mainAt(100 + 12, 75), kClear));
}

TEST_F(CanvasTest, MovesContinueFromTheLastPointSharedByAllFingers) {
    m_canvas->setBrush(normal({0, 0, 0}));
    touch(0, 20, 120, 0);
    touch(0, 150, 20, 1); // a second finger restarts the stroke at its own point
    EXPECT_EQ(m_canvas->getLastPoint(), Vec2(150, 20));
    touch(1, 30, 120, 0); // finger 0 moves: the row runs from the last point
    EXPECT_TRUE(near(mainAt(90, 70), Color4B(0, 0, 0, 255), 6));
    touch(2, 30, 120, 0);
    EXPECT_EQ(m_canvas->getLastPoint(), Vec2());
    touch(1, 160, 20, 1); // finger 1 starts again from its previous location
    EXPECT_TRUE(near(mainAt(155, 20), Color4B(0, 0, 0, 255), 6));
    EXPECT_TRUE(near(mainAt(90, 70), Color4B(0, 0, 0, 255), 6));
    touch(2, 160, 20, 1);
}

} // namespace
} // namespace doodletest
