// Pens and stamps menus inside the doodle scene: width mapping, kinds and colours, closing rules, stamp grid.
#include "DoodleSceneSupport.hpp"

#include "game/doodle/brushes/ChalkPen.hpp"
#include "game/doodle/brushes/LightPen.hpp"
#include "game/doodle/brushes/NormalPen.hpp"
#include "game/doodle/brushes/RandomColorPen.hpp"
#include "game/doodle/brushes/Stamp.hpp"
#include "game/doodle/menus/pens/DrawPensMenu.hpp"
#include "game/doodle/menus/pens/PenWidthMapping.hpp"
#include "game/doodle/menus/stamps/DrawStampsMenu.hpp"

namespace doodletest {
namespace {

using engine::Color4B;
using engine::ControlState;
using namespace doodle;

TEST(PenWidthMapping, SliderValuesMapToWidthsAndBackPerPenKind) {
    struct Row {
        int type;
        float v, width, indicator;
    };
    const Row rows[] = {
        {0, 0.0f, 0.5f, 0.5f}, {0, 0.25f, 1.0f, 1.0f}, {0, 1.0f, 2.5f, 2.5f},
        {1, 1.0f, 0.5f, 1.0f}, {1, 0.5f, 0.25f, 0.5f}, {2, 1.0f, 0.5f, 1.0f},
        {3, 0.0f, 0.0f, 0.0f}, {3, 0.7f, 0.7f, 0.7f}, {4, 0.4f, 0.4f, 0.4f},
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(PenWidthMapping::storedWidth(r.type, r.v), r.width) << "type " << r.type << " v " << r.v;
        EXPECT_FLOAT_EQ(PenWidthMapping::indicatorScale(r.type, r.width), r.indicator) << "type " << r.type;
        EXPECT_FLOAT_EQ(PenWidthMapping::sliderValue(r.type, r.width), r.v) << "type " << r.type;
    }
}

class MenusTest : public DoodleSceneTest {
  protected:
    DrawPensMenu* openPens() {
        press(bar()->getPenButton());
        return m_doodle->getOpenPopLayer() ? dynamic_cast<DrawPensMenu*>(m_doodle->getOpenPopLayer()->getSubNode())
                                           : nullptr;
    }
    DrawStampsMenu* openStamps() {
        press(bar()->getStampButton());
        return m_doodle->getOpenPopLayer() ? dynamic_cast<DrawStampsMenu*>(m_doodle->getOpenPopLayer()->getSubNode())
                                           : nullptr;
    }
    static void pickKind(DrawPensMenu* menu, int type) { tapNode(menu->getPenTypeSegmentedControl()->segmentButton(type)); }
    static engine::Node* cell(DrawPensMenu* menu, int i) { return menu->getDrawPensListLayer()->getAllButtons()[i].get(); }
    static bool sameWidths(const PenDataControl& a, const PenDataControl& b) {
        for (int t = 0; t < 5; ++t)
            if (a.widthOf(t) != b.widthOf(t))
                return false;
        return true;
    }
};

TEST_F(MenusTest, ClosingWithTheCloseButtonChangesNothingWhateverThePenKind) {
    open();
    for (int type = 0; type < 5; ++type) {
        DrawPensMenu* menu = openPens();
        ASSERT_TRUE(menu);
        pickKind(menu, type);
        const PenDataControl before = m_doodle->getPenData();
        EXPECT_EQ(before.penType, type) << "the kind is previewed at once";
        tapNode(menu->getCloseButton());
        seconds(0.5);
        const PenDataControl after = m_doodle->getPenData();
        EXPECT_TRUE(sameWidths(before, after)) << "type " << type;
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(after.colorIndexOf(t), before.colorIndexOf(t));
        EXPECT_EQ(m_doodle->getDrawPenCanvas()->getBrush()->getBrushType(), type);
    }
    EXPECT_FLOAT_EQ(m_doodle->getPenData().normalPenScale, 1.0f);
    EXPECT_FLOAT_EQ(m_doodle->getPenData().lightPenScale, 0.5f);
    EXPECT_FLOAT_EQ(m_doodle->getPenData().chalkPenScale, 1.0f);
}

TEST_F(MenusTest, SwitchingKindsBackAndForthKeepsEveryWidth) {
    open();
    DrawPensMenu* menu = openPens();
    ASSERT_TRUE(menu);
    const PenDataControl start = menu->getDataControl();
    for (int round = 0; round < 3; ++round)
        for (int type : {1, 0, 3, 2, 4, 0})
            pickKind(menu, type);
    EXPECT_TRUE(sameWidths(start, menu->getDataControl()));

    pickKind(menu, 1);
    EXPECT_FLOAT_EQ(menu->getPenWidthSlider()->getValue(), 1.0f) << "highlighter at 0.5: thumb at the right end";
    EXPECT_FLOAT_EQ(menu->getPenWidthIndicator()->getScale(), 1.0f);
    EXPECT_EQ(menu->getDrawPensListLayer()->getPenType(), 1);
}

TEST_F(MenusTest, ChoosingAColourClosesTheMenuAndTheNextStrokeUsesIt) {
    open();
    DrawPensMenu* menu = openPens();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(static_cast<engine::Control*>(cell(menu, 3))->isEnabled()) << "current colour cell is selected";
    EXPECT_FALSE(menu->getPenTypeSegmentedControl()->segmentButton(0)->isEnabled());
    tapNode(cell(menu, 3)); // the selected cell does not react
    EXPECT_TRUE(m_doodle->getOpenPopLayer());
    tapNode(cell(menu, 6));
    EXPECT_EQ(m_doodle->getOpenPopLayer(), nullptr);
    EXPECT_EQ(m_doodle->getPenData().normalPenColorIndex, 6);
    EXPECT_EQ(bar()->getPenColorSelectedIndex(), 6);
    seconds(0.5);
    stroke({{40, 40}, {80, 40}});
    EXPECT_TRUE(near(canvasAt(60, 40), Color4B(0, 120, 255, 255), 4));
}

TEST_F(MenusTest, WidthsTravelWithTheDataWhenTheMenuCloses) {
    open();
    DrawPensMenu* menu = openPens();
    ASSERT_TRUE(menu);
    pickKind(menu, 3);
    engine::ControlSlider* slider = menu->getPenWidthSlider();
    const engine::Vec2 left = slider->convertToWorldSpace(engine::Vec2(0, slider->getContentSize().height * 0.5f));
    tap(left.x, left.y); // the thinnest chalk
    EXPECT_FLOAT_EQ(m_doodle->getPenData().chalkPenScale, 1.0f) << "not reported while the menu is open";
    tapNode(menu->getCloseButton());
    EXPECT_FLOAT_EQ(m_doodle->getPenData().chalkPenScale, 0.0f);
    auto* chalk = dynamic_cast<ChalkPen*>(m_doodle->getDrawPenCanvas()->getBrush());
    ASSERT_TRUE(chalk);
    EXPECT_EQ(chalk->getColor(), engine::Color3B(255, 255, 255));
    seconds(0.5);
    stroke({{40, 40}, {200, 40}}); // spacing 0 must not stall
    EXPECT_EQ(m_doodle->getDrawPenCanvas()->chalkSpacing(), 1);
}

TEST_F(MenusTest, RandomColourPenOffersOneCellAndKeepsTheBarsColourIndex) {
    open();
    DrawPensMenu* menu = openPens();
    ASSERT_TRUE(menu);
    pickKind(menu, 4);
    EXPECT_EQ(bar()->getPenTypeSelectedIndex(), 4);
    EXPECT_EQ(bar()->getPenColorSelectedIndex(), 3);
    ASSERT_EQ(menu->getDrawPensListLayer()->getAllButtons().size(), 1u);
    EXPECT_EQ(menu->getDrawPensListLayer()->getLayout(), std::vector<int>{1});
    screenshot("pens-menu-random");
    pickKind(menu, 0);
    pickKind(menu, 4);
    tapNode(cell(menu, 0)); // the one cell stays tappable and closes the menu
    EXPECT_EQ(m_doodle->getOpenPopLayer(), nullptr);
    EXPECT_TRUE(dynamic_cast<RandomColorPen*>(m_doodle->getDrawPenCanvas()->getBrush()));
    EXPECT_EQ(bar()->getPenColorSelectedIndex(), 3);
    EXPECT_EQ(m_doodle->getPenData().normalPenColorIndex, 3) << "the random pen stores no colour";
}

TEST_F(MenusTest, PensMenuLooksRight) {
    open();
    stroke({{40, 300}, {280, 300}});
    DrawPensMenu* menu = openPens();
    ASSERT_TRUE(menu);
    pickKind(menu, 2);
    EXPECT_EQ(menu->getTitleSticker()->getSprite()->getContentSize().width > 0, true);
    seconds(0.5);
    screenshot("pens-menu-two-colour");
}

TEST_F(MenusTest, StampGridHoldsTwentyFourStampsInSixRowsOfFour) {
    open();
    DrawStampsMenu* menu = openStamps();
    ASSERT_TRUE(menu);
    screenshot("stamps-menu");
    const auto& cells = menu->getDrawStampsListLayer()->getAllButtons();
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(menu->getDrawStampsListLayer()->getLayout(), (std::vector<int>{4, 4, 4, 4, 4, 4}));
    for (int i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(cells[i]->getPositionY(), cells[0]->getPositionY());
        EXPECT_GT(cells[i]->getPositionX(), cells[i - 1]->getPositionX());
    }
    EXPECT_GT(cells[0]->getPositionY(), cells[4]->getPositionY()) << "stamps 1 to 4 in the top row";
    EXPECT_EQ(cells[5]->getTag(), 10091);
    EXPECT_FALSE(cells[0]->isEnabled()) << "the current stamp is selected";
    tapNode(cells[0].get());
    EXPECT_TRUE(m_doodle->getOpenPopLayer()) << "the selected stamp does not react";
}

TEST_F(MenusTest, ChoosingAStampClosesTheMenuShowsItAndPlacesItNext) {
    open();
    DrawStampsMenu* menu = openStamps();
    ASSERT_TRUE(menu);
    tapNode(menu->getDrawStampsListLayer()->getAllButtons()[10].get());
    EXPECT_EQ(m_doodle->getOpenPopLayer(), nullptr);
    EXPECT_EQ(m_doodle->getStampIndex(), 10);
    EXPECT_EQ(bar()->getStampSelectedIndex(), 10);
    auto* stamp = dynamic_cast<Stamp*>(m_doodle->getDrawPenCanvas()->getBrush());
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->getFileName(), "stamp_11.png");
    seconds(0.5);
    stroke({{160, 200}, {200, 200}});
    EXPECT_GT(canvasAt(160, 200).a, 0);
    frames(1);
    screenshot("stamp-placed");
}

TEST_F(MenusTest, CloseButtonAndBackKeyKeepThePreviousStamp) {
    open();
    DrawStampsMenu* menu = openStamps();
    ASSERT_TRUE(menu);
    tapNode(menu->getDrawStampsListLayer()->getAllButtons()[4].get());
    seconds(0.5);
    menu = openStamps();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->getDrawStampsListLayer()->getAllButtons()[4]->isEnabled());
    tapNode(menu->getCloseButton());
    EXPECT_EQ(m_doodle->getStampIndex(), 4);
    seconds(0.5);
    openStamps();
    director()->handleKeyBack();
    EXPECT_EQ(m_doodle->getStampIndex(), 4);
    EXPECT_EQ(dynamic_cast<Stamp*>(m_doodle->getDrawPenCanvas()->getBrush())->getFileName(), "stamp_5.png");
    seconds(0.5);
    EXPECT_EQ(m_delegate->finishCalls, 0);
}

} // namespace
} // namespace doodletest
