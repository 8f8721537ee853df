// The draggable tool sprite driven through the real touch dispatcher.

#include "GameTestSupport.hpp"

#include "engine/core/scene/Layer.hpp"
#include "game/toolkit/TouchableSprite.hpp"
#include "game/toolkit/TouchableSpriteDelegate.hpp"

using engine::Rect;
using engine::Vec2;

namespace {

// Records every callback as "start:tag", "move:tag", "end:tag".
class Journal : public engine::Ref, public TouchableSpriteDelegate {
  public:
    std::vector<std::string> lines;
    // Optional and empty by default. It runs inside the sprite's move report, after the line is
    // noted, so a test can change the sprite in the middle of a drag and still find that move in
    // the journal.
    std::function<void(TouchableSprite*)> onMove;
    void didStartMovingSprite(TouchableSprite* s) override { note("start", s); }
    void didMoveSprite(TouchableSprite* s) override {
        note("move", s);
        if (onMove)
            onMove(s);
    }
    void didEndMovingSprite(TouchableSprite* s) override { note("end", s); }

  private:
    // The tag tells tools apart when several share this journal.
    void note(const char* what, TouchableSprite* s) { lines.push_back(std::string(what) + ":" + std::to_string(s->getTag())); }
};

class TouchableSpriteTest : public gametest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        m_scene = engine::Scene::create();
        // The tools get a layer of their own, so a test can hide their parent without touching the
        // scene.
        m_layer = engine::Layer::create();
        m_scene->addChild(m_layer);
        runScene(m_scene);
    }
    // A tool of `w` x `h` points centred at (x, y) in the layer, entered into the running scene.
    TouchableSprite* addTool(int tag, float w, float h, float x, float y) {
        TouchableSprite* tool = TouchableSprite::spriteWithFileName("pt1.png");
        EXPECT_TRUE(tool) << "pt1.png missing from the resource root";
        // Sets the tool's size independently of the picture's, which the touch areas in these
        // tests are worked out from.
        tool->setTextureRect(Rect(0, 0, w, h));
        tool->setTag(tag);
        tool->setPosition(x, y);
        // Needed again after each removal from the scene, because a sprite that leaves drops its
        // delegate.
        tool->setDelegate(&m_journal);
        m_layer->addChild(tool);
        return tool;
    }

    engine::Scene* m_scene = nullptr;
    engine::Layer* m_layer = nullptr;
    Journal m_journal;
};

} // namespace

// Each side below 50 is widened to 50 and the origin moves back by half the growth: 20 wide starts
// at (20 - 50) / 2 = -15, 30 high at -10. Sides are treated separately, so 120 x 40 grows only in
// height, and exactly 50 is left alone.
TEST_F(TouchableSpriteTest, DefaultRectangleGrowsSmallSidesToFiftyAroundTheCentre) {
    struct Case {
        float w, h;
        Rect expected;
    } cases[] = {
        {20, 30, Rect(-15, -10, 50, 50)},
        {120, 40, Rect(0, -5, 120, 50)},
        {60, 80, Rect(0, 0, 60, 80)},
        {50, 50, Rect(0, 0, 50, 50)},
    };
    for (const Case& c : cases) {
        TouchableSprite* tool = addTool(1, c.w, c.h, 100, 100);
        EXPECT_EQ(tool->getRect(), c.expected) << c.w << " x " << c.h;
        tool->removeFromParent();
    }
    TouchableSprite* custom = addTool(2, 20, 30, 100, 100);
    // A rectangle set by hand is used as given; the minimum of 50 does not apply to it.
    custom->setRect(Rect(0, 0, 10, 30));
    EXPECT_EQ(custom->getRect(), Rect(0, 0, 10, 30));
}

TEST_F(TouchableSpriteTest, DragKeepsTheGrabOffsetAndReportsEveryStep) {
    TouchableSprite* tool = addTool(7, 60, 60, 100, 100);
    // The first argument is the phase: 0 begins, 1 moves, 2 ends, 3 cancels. The last, when given,
    // is the finger.
    touch(0, 110, 95);
    touch(1, 130, 105);
    touch(1, 140, 125);
    // The steps (20, 10) and (10, 20) add up to (30, 30) from (100, 100). The finger ends at (140,
    // 125), still 10 to the right of and 5 below the centre, as when it took hold.
    EXPECT_EQ(tool->getPosition(), Vec2(130, 130)) << "moves by the finger's steps, does not jump to it";
    touch(2, 140, 125);
    EXPECT_EQ(m_journal.lines, (std::vector<std::string>{"start:7", "move:7", "move:7", "end:7"}));
    EXPECT_FALSE(tool->isDragging());

    // A cancelled touch ends the drag the same way.
    m_journal.lines.clear();
    touch(0, 130, 130, 1);
    touch(3, 130, 130, 1);
    EXPECT_EQ(m_journal.lines, (std::vector<std::string>{"start:7", "end:7"}));
}

// The drag belongs to the finger that began it. Fingers 1 and 2 add no line when they land or
// lift, even the one on the tool, and the position follows finger 0 alone.
TEST_F(TouchableSpriteTest, ASecondFingerDoesNotTakeOverOrEndTheDragUnderWay) {
    TouchableSprite* tool = addTool(7, 60, 60, 100, 100);
    touch(0, 100, 100, 0);
    touch(0, 250, 300, 1); // another finger, elsewhere (a joystick, say)
    touch(0, 110, 105, 2); // a third one on the tool itself
    touch(1, 110, 100, 0);
    EXPECT_TRUE(tool->isDragging());
    EXPECT_EQ(tool->getPosition(), Vec2(110, 100));
    touch(2, 250, 300, 1);
    touch(2, 110, 105, 2);
    touch(2, 110, 100, 0);
    EXPECT_EQ(m_journal.lines, (std::vector<std::string>{"start:7", "move:7", "end:7"}));
}

// At scale 0.5 the area reaches 12.5 points from the centre, up to x = 112.5. So 112 takes hold
// and 113.5 misses.
TEST_F(TouchableSpriteTest, ScaledSpriteKeepsItsMinimumAreaInLocalUnits) {
    TouchableSprite* tool = addTool(1, 20, 20, 100, 100);
    tool->setScale(0.5f);
    // 50 x 50 local units around the centre are 25 x 25 points on screen.
    touch(0, 112, 100);
    EXPECT_TRUE(tool->isDragging());
    touch(2, 112, 100);
    touch(0, 113.5f, 100);
    EXPECT_FALSE(tool->isDragging());
    touch(2, 113.5f, 100);
    EXPECT_EQ(m_journal.lines, (std::vector<std::string>{"start:1", "end:1"}));
}

TEST_F(TouchableSpriteTest, HiddenSpriteOrHiddenAncestorIgnoresTouches) {
    TouchableSprite* tool = addTool(1, 60, 60, 100, 100);
    m_layer->setVisible(false);
    touch(0, 100, 100);
    touch(2, 100, 100);
    // The layer is shown again first, so the second touch tests the sprite's own flag and not its
    // parent's.
    m_layer->setVisible(true);
    tool->setVisible(false);
    touch(0, 100, 100);
    touch(2, 100, 100);
    EXPECT_TRUE(m_journal.lines.empty());
}

// The first move is applied and reported, then the callback switches touches off. The later move
// to 150 changes nothing, and no end is reported, so an owner that disables a tool in its callback
// must do its own finishing there.
TEST_F(TouchableSpriteTest, DisablingInsideTheMoveCallbackStopsTheDragSilently) {
    TouchableSprite* tool = addTool(3, 60, 60, 100, 100);
    m_journal.onMove = [](TouchableSprite* s) { s->setTouchEnabled(false); };
    touch(0, 100, 100);
    touch(1, 110, 100);
    touch(1, 150, 100);
    touch(2, 150, 100);
    EXPECT_EQ(m_journal.lines, (std::vector<std::string>{"start:3", "move:3"}));
    EXPECT_EQ(tool->getPosition(), Vec2(110, 100));
    EXPECT_FALSE(tool->isDragging());
}

// The tools span 70 to 130 and 80 to 140, so x = 105 lies in both. The one that takes the touch
// keeps it: tool 1 reports nothing.
TEST_F(TouchableSpriteTest, OfTwoOverlappingToolsTheOneEnteredLastTakesTheTouch) {
    addTool(1, 60, 60, 100, 100);
    addTool(2, 60, 60, 110, 100);
    touch(0, 105, 100);
    touch(2, 105, 100);
    EXPECT_EQ(m_journal.lines, (std::vector<std::string>{"start:2", "end:2"}));
}

// Whether a touch drags is settled when it begins. This one starts at x = 200, outside the 70 to
// 130 of the tool, and sliding over it later does not count.
TEST_F(TouchableSpriteTest, TouchThatBeginsOutsideNeverDragsEvenWhenItSlidesOn) {
    TouchableSprite* tool = addTool(1, 60, 60, 100, 100);
    touch(0, 200, 100);
    touch(1, 100, 100);
    touch(1, 90, 90);
    touch(2, 90, 90);
    EXPECT_TRUE(m_journal.lines.empty());
    EXPECT_EQ(tool->getPosition(), Vec2(100, 100));
}

TEST_F(TouchableSpriteTest, LeavingTheSceneDropsRegistrationAndDelegate) {
    TouchableSprite* tool = addTool(1, 60, 60, 100, 100);
    // Removal takes away the layer's reference; this one keeps the sprite alive to be examined and
    // added again.
    engine::RefPtr<TouchableSprite> keep(tool);
    tool->removeFromParent();
    frames(1);
    EXPECT_EQ(tool->getDelegate(), nullptr);
    EXPECT_FALSE(director()->getTouchDispatcher()->isRegistered(tool));
    m_layer->addChild(tool);
    // Entering the scene restores the registration but not the delegate, so the touch below
    // reaches the sprite and is reported to nobody.
    EXPECT_TRUE(director()->getTouchDispatcher()->isRegistered(tool));
    touch(0, 100, 100);
    touch(2, 100, 100);
    EXPECT_TRUE(m_journal.lines.empty()) << "a re-added sprite needs its delegate again";
}

// A picture that cannot be loaded gives null instead of an empty sprite, so callers must check the
// result before using it.
TEST_F(TouchableSpriteTest, MissingPictureGivesNoSprite) {
    expectLog("no-such-tool.png");
    EXPECT_EQ(TouchableSprite::spriteWithFileName("no-such-tool.png"), nullptr);
    EXPECT_STREQ(addTool(1, 10, 10, 0, 0)->className(), "TouchableSprite");
}
