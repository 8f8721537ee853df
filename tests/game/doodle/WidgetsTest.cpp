// Doodle UI widgets: the pop-up's touch blocking and animations, the sticker's pictures and rebuild rules, the cell button.
#include "DoodleTestSupport.hpp"

#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "game/doodle/widgets/DropDownPopLayer.hpp"
#include "game/doodle/widgets/PopupButton.hpp"
#include "game/doodle/widgets/CellButton.hpp"
#include "game/doodle/widgets/Sticker.hpp"
#include "game/doodle/widgets/StarsBar.hpp"

namespace doodletest {
namespace {

using engine::Color4B;
using engine::Color4F;
using engine::ControlState;
using engine::Vec2;
using namespace doodle;

/// Counts what reaches it: control events, will-hide calls, standard touches.
class Recorder : public engine::Layer {
  public:
    static Recorder* make() { return engine::createAndInit<Recorder>(); }
    void onControl(engine::Ref*, engine::ControlEvent event) { events.push_back(event); }
    void onWillHide(engine::Ref* sender) {
        willHide.push_back(sender);
        maskOpacityAtWillHide = static_cast<PopLayer*>(sender)->getMaskLayer()->getOpacity();
    }
    void touchesBegan(engine::TouchSet*, engine::Event*) override { ++standardTouches; }
    std::vector<unsigned> events;
    std::vector<engine::Ref*> willHide;
    int standardTouches = 0;
    int maskOpacityAtWillHide = -1;
};

class WidgetsTest : public DoodleTest {
  protected:
    void SetUp() override {
        DoodleTest::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("DrawResources/ui/common.plist"));
        director()->setDrawHook(nullptr);
        m_scene = engine::Scene::create();
        m_recorder = Recorder::make();
        m_recorder->setTouchEnabled(true); // a standard delegate, like the canvas
        m_scene->addChild(m_recorder);
        director()->runWithScene(m_scene);
        frames(1);
    }
    void TearDown() override {
        m_scene = nullptr;
        m_recorder = nullptr;
        DoodleTest::TearDown();
    }
    engine::ControlButton* addButton(engine::Node* parent, engine::ControlButton* button, Vec2 at) {
        button->setPreferredSize(engine::Size(40, 40));
        button->setPosition(at);
        button->addTargetWithActionForControlEvents(m_recorder, &Recorder::onControl,
                                                    engine::kControlEventTouchUpInside |
                                                        engine::kControlEventTouchDown);
        parent->addChild(button);
        return button;
    }
    static engine::Scale9Sprite* face() { return engine::Scale9Sprite::createWithSpriteFrameName("draw_gbbtn.png"); }

    engine::Scene* m_scene = nullptr;
    Recorder* m_recorder = nullptr;
};

TEST_F(WidgetsTest, ShownPopUpBlocksEverythingBehindItWhileItsOwnButtonsRespond) {
    addButton(m_scene, engine::ControlButton::create(face()), Vec2(50, 50)); // a top bar button, priority 1
    tap(200, 200);
    EXPECT_EQ(m_recorder->standardTouches, 1);
    tap(50, 50);
    ASSERT_EQ(m_recorder->events.size(), 2u) << "reachable before the pop-up";
    m_recorder->events.clear();
    m_recorder->standardTouches = 0;

    DropDownPopLayer* pop = DropDownPopLayer::create(320, 480);
    engine::Node* content = engine::Layer::create();
    pop->setSubNode(content);
    addButton(content, PopupButton::create(face()), Vec2(160, 240));
    m_scene->addChild(pop, 9999);
    pop->show(false);
    frames(1);
    tap(50, 50);
    tap(200, 300);
    EXPECT_TRUE(m_recorder->events.empty()) << "the button behind the pop-up heard a touch";
    EXPECT_EQ(m_recorder->standardTouches, 0) << "the canvas behind the pop-up heard a touch";
    tap(160, 240);
    EXPECT_EQ(m_recorder->events.size(), 2u) << "the pop-up's own button must respond";
}

TEST_F(WidgetsTest, DropDownBringsItsContentFromAboveAndHidesTellingTheTargetFirst) {
    DropDownPopLayer* pop = DropDownPopLayer::create(320, 480);
    engine::Node* panel = engine::Node::create();
    panel->setContentSize(engine::Size(200, 100));
    pop->setSubNode(panel);
    EXPECT_EQ(panel->getPosition(), Vec2(60, 480)) << "waits just above the top edge";
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    pop->setWillHideTarget(m_recorder, &Recorder::onWillHide);
    m_scene->addChild(pop, 9999);
    pop->show(true);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 0.8f);
    seconds(0.45);
    EXPECT_TRUE(panel->getPosition().fuzzyEquals(Vec2(60, 190), 0.01f));
    EXPECT_FLOAT_EQ(panel->getScaleY(), 1.0f);
    EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 90);

    engine::RefPtr<DropDownPopLayer> keep(pop);
    pop->hide(true, true);
    ASSERT_EQ(m_recorder->willHide.size(), 1u);
    EXPECT_EQ(m_recorder->willHide[0], pop);
    EXPECT_EQ(m_recorder->maskOpacityAtWillHide, 90) << "told before any animation";
    seconds(0.3);
    EXPECT_EQ(pop->getParent(), m_scene) << "still there during the hide";
    seconds(0.15);
    EXPECT_EQ(pop->getParent(), nullptr) << "removed after 0.4 s";
    EXPECT_GT(panel->getPositionY(), 440.0f) << "slid back up while the mask faded";
}

TEST_F(WidgetsTest, ShowWithoutContentOnlyFadesTheMask) {
    DropDownPopLayer* pop = DropDownPopLayer::create(320, 480);
    m_scene->addChild(pop);
    pop->show(true);
    seconds(0.2);
    EXPECT_GT(pop->getMaskLayer()->getOpacity(), 0);
    EXPECT_LT(pop->getMaskLayer()->getOpacity(), 90);
    seconds(0.25);
    EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 90);
    EXPECT_EQ(pop->getChildrenCount(), 1u);
    engine::RefPtr<DropDownPopLayer> keep(pop);
    pop->hide(false, true);
    EXPECT_EQ(pop->getParent(), nullptr);
}

TEST_F(WidgetsTest, PlusButtonDisabledByItsOwnTouchDownStaysDisabledAndSilent) {
    CellButton* cell = CellButton::create();
    cell->setBackgroundSpriteForState(face(), ControlState::Normal);
    cell->setBackgroundSpriteForState(face(), ControlState::Disabled);
    addButton(m_scene, cell, Vec2(100, 100));
    cell->addHandlerForControlEvents([](engine::Control* c, engine::ControlEvent) { c->setEnabled(false); },
                                     engine::kControlEventTouchDown);
    EXPECT_EQ(cell->getDefaultTouchPriority(), -128);
    tap(100, 100);
    EXPECT_EQ(m_recorder->events, std::vector<unsigned>{engine::kControlEventTouchDown});
    EXPECT_FALSE(cell->isEnabled());
    EXPECT_FALSE(cell->isPushed());
    EXPECT_EQ(cell->getState(), ControlState::Disabled);
    EXPECT_EQ(cell->getBackgroundSprite(), cell->getBackgroundSpriteForState(ControlState::Disabled));
    tap(100, 100);
    EXPECT_EQ(m_recorder->events.size(), 1u) << "a disabled cell does not react";

    CellButton* plain = CellButton::create();
    plain->setBackgroundSpriteForState(face(), ControlState::Normal);
    addButton(m_scene, plain, Vec2(200, 100));
    tap(200, 100);
    EXPECT_EQ(m_recorder->events.back(), engine::kControlEventTouchUpInside) << "an enabled one behaves as usual";
}

class StickerTest : public DoodleTest {
  protected:
    /// A white square sprite of `side` points, anchored at its centre.
    engine::Sprite* whiteSquare(float side) {
        m_square = engine::RenderTexture::create(side, side);
        m_square->clear(1, 1, 1, 1);
        m_square->getSprite()->setAnchorPoint(Vec2(0.5f, 0.5f));
        return m_square->getSprite();
    }
    Color4B stickerPixel(Sticker* sticker, int x, int y) {
        const engine::Size size = sticker->getContentSize();
        engine::RefPtr<engine::RenderTexture> out = engine::RenderTexture::create(size.width, size.height);
        out->beginWithClear(0, 0, 0, 0);
        sticker->setAnchorPoint(Vec2(0, 0));
        sticker->visit(renderer(), engine::AffineTransform::identity());
        out->end();
        return pixelOf(out, x, y);
    }
    void TearDown() override {
        m_square = nullptr;
        DoodleTest::TearDown();
    }
    engine::RefPtr<engine::RenderTexture> m_square;
};

TEST_F(StickerTest, WithoutOutlineOrShadowItIsJustTheContent) {
    engine::Sprite* square = whiteSquare(20);
    Sticker* sticker = Sticker::create(square, 0, Color4F(1, 0, 0, 1), engine::Size(0, 0), Color4F(0, 0, 0, 1));
    ASSERT_TRUE(sticker);
    EXPECT_EQ(sticker->getContentSize(), engine::Size(20, 20));
    EXPECT_EQ(sticker->getBorderRenderTexture(), nullptr);
    EXPECT_EQ(sticker->getShadowRenderTexture(), nullptr);
    ASSERT_EQ(sticker->getChildrenCount(), 1u);
    EXPECT_EQ(sticker->getChildren()[0], square);
    EXPECT_EQ(square->getPosition(), Vec2(10, 10));
}

TEST_F(StickerTest, OutlineSurroundsTheContentAndTheShadowLiesAtItsOffset) {
    Sticker* sticker = Sticker::create(whiteSquare(20), 3, Color4F(1, 0, 0, 1), engine::Size(3, -3),
                                           Color4F(0, 0, 0, 0.5f));
    ASSERT_TRUE(sticker->getBorderRenderTexture() && sticker->getShadowRenderTexture());
    EXPECT_EQ(sticker->getBorderRenderTexture()->getContentSize(), engine::Size(26, 26));
    EXPECT_EQ(sticker->getContentSize(), engine::Size(29, 29));
    EXPECT_EQ(sticker->getSprite()->getPosition(), Vec2(13, 16));
    EXPECT_EQ(sticker->getShadowRenderTexture()->getPosition(), Vec2(16, 13));
    EXPECT_TRUE(near(stickerPixel(sticker, 13, 16), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(near(stickerPixel(sticker, 24, 16), Color4B(255, 0, 0, 255), 8)) << "outline beside the content";
    EXPECT_TRUE(near(stickerPixel(sticker, 27, 2), Color4B(0, 0, 0, 128), 8)) << "shadow to the lower right";
}

TEST_F(StickerTest, OnlyNewValuesRebuildButSetSpriteAlwaysDoes) {
    engine::Sprite* square = whiteSquare(10);
    Sticker* sticker = Sticker::create(square, 2, Color4F(1, 0, 0, 1), engine::Size(2, -2), Color4F(0, 0, 0, 0.2f));
    const int built = sticker->reloadCount();
    engine::RenderTexture* border = sticker->getBorderRenderTexture();
    sticker->setBorderWidth(2);
    sticker->setBorderColor(Color4F(1, 0, 0, 1));
    sticker->setShadowOffset(engine::Size(2, -2));
    sticker->setShadowColor(Color4F(0, 0, 0, 0.2f));
    EXPECT_EQ(sticker->reloadCount(), built);
    EXPECT_EQ(sticker->getBorderRenderTexture(), border);
    sticker->setSprite(square);
    EXPECT_EQ(sticker->reloadCount(), built + 1);
    sticker->setBorderWidth(4);
    EXPECT_EQ(sticker->reloadCount(), built + 2);
    EXPECT_EQ(sticker->getBorderRenderTexture()->getContentSize(), engine::Size(18, 18));
    EXPECT_EQ(sticker->getChildrenCount(), 3u) << "old pictures are replaced, not stacked";
}

TEST_F(WidgetsTest, StarsBarHoldsThreeStarsInItsBox) {
    StarsBar* bar = StarsBar::create();
    EXPECT_EQ(bar->getContentSize(), engine::Size(320, 80));
    ASSERT_EQ(bar->getChildrenCount(), 3u);
    EXPECT_EQ(bar->getChildren()[1]->getPosition(), Vec2(143, 52));
}

} // namespace
} // namespace doodletest
