// Ear scene: the endoscope arriving (an action) and the next arrow (a tap) changing scene in one frame.

#include "EarSceneSupport.hpp"

using engine::Vec2;
using gametest::EarSceneTest;

namespace {

constexpr const char* kDropped = "a scene change is already waiting for the next frame; this one is dropped";

class SameFrameChangeTest : public EarSceneTest {
  protected:
    /// Opens the ear and drops the scope's tip on the target: the slide into the ear starts.
    void slideIn() {
        EarScene* scene = open(1);
        grab();
        moveTipTo(scene->getStageLayer()->convertToWorldSpace(scene->targetMarker()->getPosition()));
        release();
        // The scene hides the arrow during the slide; shown here, it is the
        // second way out that the frame's one rule must hold against.
        scene->nextArrow()->setVisible(true);
    }
    /// Frames from the start of the slide to the one whose actions ask for the inside view.
    int framesUntilTheSlideAsks() {
        slideIn();
        int n = 0;
        while (!director()->isSceneChangePending() && n < 120) {
            frames(1);
            ++n;
        }
        director()->end();
        GameSharedService::getGameInstance()->clearInsideView();
        return n;
    }
    long dropped() const {
        return std::count_if(m_log.begin(), m_log.end(),
                             [](const std::string& l) { return l.find(kDropped) != std::string::npos; });
    }
};

} // namespace

TEST_F(SameFrameChangeTest, TheFirstRequestOfTheFrameWinsAndTheOtherIsNeverBuilt) {
    const int slide = framesUntilTheSlideAsks();
    ASSERT_GT(slide, 1) << "the slide takes frames";
    ASSERT_LT(slide, 120) << "the slide never asked for the inside view";
    struct Case {
        const char* name;
        int upBefore; // frames of the slide run before the finger lifts off the arrow
        const char* winner;
        const char* loser;
        long droppedLines;
    } cases[] = {
        // The tap is handled before the frame's actions run: the arrival's request is dropped.
        {"tap first", slide - 1, "ResultScene", "InsideScene", 1},
        // The arrival asked in the frame before: the scene on its way out takes no tap.
        {"arrival first", slide, "InsideScene", "ResultScene", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        slideIn();
        const Vec2 arrow = worldMiddle(m_scene->nextArrow());
        frames(c.upBefore - 1);
        touch(0, arrow.x, arrow.y);
        frames(1);
        touch(2, arrow.x, arrow.y);
        frames(1);
        EXPECT_EQ(dropped(), c.droppedLines);
        frames(40); // past either cross-fade
        EXPECT_TRUE(running(c.winner));
        EXPECT_FALSE(running(c.loser));
        EXPECT_FALSE(running("EarScene"));
        EXPECT_EQ(director()->getSceneStack().size(), 1u);
        // The inside view's content is made when its scene is built, and only then.
        EXPECT_EQ(GameSharedService::getGameInstance()->m_insideViewNode != nullptr,
                  std::string(c.winner) == "InsideScene");
        director()->end();
        GameSharedService::getGameInstance()->clearInsideView();
    }
}
