// Doodle top bar: button layout, the selection rules, pressing without a look change, pen and stamp pictures.
#include "DoodleTestSupport.hpp"

#include "engine/nodes/Scale9Sprite.hpp"
#include "game/doodle/topbar/DrawTopBar.hpp"

namespace doodletest {
namespace {

using engine::ControlState;
using engine::Vec2;
using namespace doodle;

class TopBarTest : public DoodleTest {
  protected:
    void SetUp() override {
        DoodleTest::SetUp();
        for (const char* atlas : {"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist",
                                  "DrawResources/stamp/stamp.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas));
        director()->setDrawHook(nullptr);
        engine::Scene* scene = engine::Scene::create();
        m_bar = DrawTopBar::create(320, 97);
        m_bar->setPosition(Vec2(0, 480 - 97));
        scene->addChild(m_bar, 3);
        director()->runWithScene(scene);
        frames(1);
    }
    /// Frame names of the pictures on a button's background for `state`.
    static std::vector<std::string> pictures(engine::ControlButton* button, ControlState state) {
        std::vector<std::string> names;
        for (engine::Node* child : button->getBackgroundSpriteForState(state)->getChildren())
            names.push_back(static_cast<engine::Sprite*>(child)->getPictureName());
        return names;
    }
    static engine::Color3B tintOf(engine::ControlButton* button, std::size_t picture) {
        return button->getBackgroundSpriteForState(ControlState::Normal)->getChildren()[picture]->getColor();
    }
    bool shownSelected(DrawTopBarButton* b) {
        return b->getBackgroundSprite() == b->getBackgroundSpriteForState(ControlState::Selected);
    }

    DrawTopBar* m_bar = nullptr;
};

TEST_F(TopBarTest, FourButtonsSitLeftToRightWithNothingSelected) {
    const std::vector<std::pair<engine::ControlButton*, float>> buttons = {
        {m_bar->getBackButton(), 4}, {m_bar->getPenButton(), 56}, {m_bar->getStampButton(), 108},
        {m_bar->getEraserButton(), 160}};
    for (const auto& [button, x] : buttons) {
        ASSERT_TRUE(button);
        EXPECT_EQ(button->getPosition(), Vec2(x, 48.5f));
        EXPECT_EQ(button->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(button->getContentSize(), engine::Size(48, 64));
        EXPECT_FALSE(button->getZoomOnTouchDown());
    }
    EXPECT_EQ(m_bar->getSelectedButtonType(), DrawTopBar::kSelectedNone);
    for (DrawTopBarButton* b : {m_bar->getPenButton(), m_bar->getStampButton(), m_bar->getEraserButton()})
        EXPECT_FALSE(shownSelected(b));
    EXPECT_EQ(pictures(m_bar->getBackButton(), ControlState::Highlighted), std::vector<std::string>{"draw_jtz.png"});
}

TEST_F(TopBarTest, SelectionMovesFromButtonToButton) {
    m_bar->setSelectedButtonType(DrawTopBar::kSelectedPen);
    EXPECT_TRUE(shownSelected(m_bar->getPenButton()));
    EXPECT_FALSE(shownSelected(m_bar->getStampButton()));
    EXPECT_FALSE(shownSelected(m_bar->getEraserButton()));
    m_bar->setSelectedButtonType(DrawTopBar::kSelectedEraser);
    EXPECT_FALSE(shownSelected(m_bar->getPenButton()));
    EXPECT_TRUE(shownSelected(m_bar->getEraserButton()));
    m_bar->reloadEraserButton();
    EXPECT_TRUE(shownSelected(m_bar->getEraserButton())) << "a rebuilt button keeps the selected look";
}

TEST_F(TopBarTest, PressingAndHoldingAToolButtonKeepsItsLook) {
    m_bar->setSelectedButtonType(DrawTopBar::kSelectedPen);
    for (DrawTopBarButton* b : {m_bar->getPenButton(), m_bar->getStampButton()}) {
        const bool selected = shownSelected(b);
        engine::Scale9Sprite* before = b->getBackgroundSprite();
        const Vec2 at = worldMiddle(b);
        touch(0, at.x, at.y);
        frames(1);
        EXPECT_EQ(b->getBackgroundSprite(), before);
        EXPECT_EQ(shownSelected(b), selected);
        touch(2, at.x, at.y);
        EXPECT_EQ(b->getBackgroundSprite(), before);
    }
}

TEST_F(TopBarTest, PenButtonShowsThePenKindInItsColour) {
    m_bar->setPenTypeSelectedIndex(1);
    m_bar->setPenColorSelectedIndex(6);
    m_bar->reloadPenButton();
    DrawTopBarButton* pen = m_bar->getPenButton();
    EXPECT_EQ(pictures(pen, ControlState::Normal),
              (std::vector<std::string>{"draw_ygbicd.png", "draw_ygbic.png", "draw_ygbicg.png"}));
    EXPECT_EQ(tintOf(pen, 0), engine::Color3B(0, 120, 255));
    EXPECT_EQ(tintOf(pen, 1), engine::Color3B(255, 255, 255));
    EXPECT_EQ(tintOf(pen, 2), engine::Color3B(0, 120, 255));
    EXPECT_FLOAT_EQ(pen->getBackgroundSpriteForState(ControlState::Normal)->getChildren()[0]->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(pen->getBackgroundSpriteForState(ControlState::Selected)->getChildren()[0]->getScale(), 1.0f);

    m_bar->setPenTypeSelectedIndex(2);
    m_bar->setPenColorSelectedIndex(3);
    m_bar->reloadPenButton();
    EXPECT_EQ(tintOf(m_bar->getPenButton(), 0), engine::Color3B(255, 233, 0)) << "outside colour of pair 3";
    EXPECT_EQ(tintOf(m_bar->getPenButton(), 1), engine::Color3B(196, 0, 0)) << "inside colour of pair 3";

    m_bar->setPenTypeSelectedIndex(4);
    m_bar->reloadPenButton();
    EXPECT_EQ(pictures(m_bar->getPenButton(), ControlState::Normal), std::vector<std::string>{"draw_sbic.png"});
    EXPECT_EQ(m_bar->getPenColorSelectedIndex(), 3);
}

TEST_F(TopBarTest, StampButtonShowsTheStampAtItsIndex) {
    m_bar->setSelectedButtonType(DrawTopBar::kSelectedPen);
    m_bar->setStampSelectedIndex(8);
    m_bar->reloadStampButton();
    EXPECT_EQ(pictures(m_bar->getStampButton(), ControlState::Normal), std::vector<std::string>{"stamp_9.png"});
    EXPECT_EQ(pictures(m_bar->getStampButton(), ControlState::Selected), std::vector<std::string>{"stamp_9.png"});
    EXPECT_FALSE(shownSelected(m_bar->getStampButton()));
}

} // namespace
} // namespace doodletest
