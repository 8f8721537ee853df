#include "CoreFixture.hpp"

#include "engine/core/actions/MoveBy.hpp"
#include "engine/core/scene/Node.hpp"
#include "engine/core/schedule/Scheduler.hpp"

using namespace engine;
using coretest::CoreTest;

namespace {

class SchedulerTest : public CoreTest {
protected:
    void SetUp() override {
        // The base fixture goes first because running a scene needs the set-up it makes. The scene
        // must run before nodes are added, or their timers would stay paused.
        CoreTest::SetUp();
        m_scene = Scene::create();
        runScene(m_scene);
    }
    Scene* m_scene = nullptr;
};

struct Timed : Node {
    std::vector<int> calls; ///< frame numbers of the calls
    std::vector<std::string>* order = nullptr;
    std::string name;
    bool stopInside = false;
    void tick(float) {
        calls.push_back(static_cast<int>(Director::getInstance()->getTotalFrames()));
        // Removes the timer while the scheduler is still calling it, which is the case under test.
        if (stopInside) unschedule(&Timed::tick);
    }
    void other(float) {}
    void update(float) override {
        if (order) order->push_back(name);
    }
};

Timed* makeTimed(Node* parent) {
    auto* t = new Timed();
    // The parent becomes the owner; the returned pointer is valid as long as the node stays in its
    // tree.
    t->autorelease();
    parent->addChild(t);
    return t;
}

} // namespace

TEST_F(SchedulerTest, IntervalRepeatAndDelayOnTheFixedClock) {
    struct Case {
        const char* name;
        float interval;
        // Counts the calls after the first one, so repeat 2 gives three calls and repeat 0 gives
        // one.
        unsigned repeat;
        // Replaces the first wait instead of adding to it: a delay of 1 s with an interval of 0.25
        // s calls at frame 60, then at 75 and 90.
        float delay;
        std::vector<int> expected; // frames counted from scheduling
    };
    const Case cases[] = {
        {"every frame", 0.0f, 2, 0.0f, {1, 2, 3}},
        {"every 0.5 s", 0.5f, 1, 0.0f, {30, 60}},
        {"delay then interval", 0.25f, 2, 1.0f, {60, 75, 90}},
        {"once after 0.1 s", 0.0f, 0, 0.1f, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timed* t = makeTimed(m_scene);
        // Frames keep counting from case to case, so each case needs its own starting point.
        const int base = static_cast<int>(director()->getTotalFrames());
        t->schedule(&Timed::tick, c.interval, c.repeat, c.delay);
        // Runs well past the last expected call at frame 90, so a surplus call would show up. The
        // timer must also have removed itself by then.
        frames(120);
        std::vector<int> relative;
        for (int f : t->calls) relative.push_back(f - base);
        EXPECT_EQ(relative, c.expected);
        EXPECT_FALSE(director()->getScheduler()->isScheduled(&Timed::tick, t));
    }
}

TEST_F(SchedulerTest, SchedulingAgainReplacesTheIntervalWithoutADuplicate) {
    Timed* t = makeTimed(m_scene);
    t->schedule(&Timed::tick, 1.0f);
    // Half a second, too short for the 1 s timer to fire, but its elapsed time is what the
    // replacement inherits. Starting again from zero would put the first call at frame 151 instead
    // of 121.
    frames(30);
    t->schedule(&Timed::tick, 2.0f); // the blink gets a new interval
    frames(240);
    // Elapsed time carries over: the first call 2 s after scheduling (frame
    // 1 + 120), then every 2 s; never a second timer at the old 1 s interval.
    EXPECT_EQ(t->calls, (std::vector<int>{121, 241}));
}

TEST_F(SchedulerTest, UnscheduleFromInsideItsOwnCallback) {
    Timed* t = makeTimed(m_scene);
    Timed* u = makeTimed(m_scene);
    t->stopInside = true;
    t->schedule(&Timed::tick);
    u->schedule(&Timed::tick);
    frames(5);
    EXPECT_EQ(t->calls.size(), 1u);
    // One call in each of the five frames, including the frame in which t's timer was removed.
    EXPECT_EQ(u->calls.size(), 5u); // the neighbour is unaffected
}

TEST_F(SchedulerTest, PauseStopsTimersAndActionsUntilResumed) {
    Timed* t = makeTimed(m_scene);
    t->schedule(&Timed::tick);
    t->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    frames(10);
    t->pauseSchedulerAndActions();
    const Vec2 at = t->getPosition();
    frames(10);
    EXPECT_EQ(t->calls.size(), 10u);
    EXPECT_EQ(t->getPosition(), at);
    EXPECT_TRUE(director()->getScheduler()->isTargetPaused(t));
    t->resumeSchedulerAndActions();
    frames(10);
    EXPECT_EQ(t->calls.size(), 20u);
    // 60 points per second is one point per frame. Only the 10 + 10 running frames count, not the
    // 10 paused ones.
    EXPECT_NEAR(t->getPositionX(), 20.0f, 1e-3f);
}

TEST_F(SchedulerTest, NodesBuiltBeforeTheirSceneRunsStartWhenItEnters) {
    // The director does not hold this scene until replaceScene, so the test keeps it alive over
    // the frames in between.
    RefPtr<Scene> next = Scene::create();
    Timed* t = makeTimed(next);
    t->schedule(&Timed::tick);
    frames(3);
    EXPECT_TRUE(t->calls.empty());
    director()->replaceScene(next);
    frames(3);
    EXPECT_EQ(t->calls.size(), 2u); // entered after the scheduler ran in the changing frame
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArrival) {
    std::vector<std::string> order;
    const char* names[] = {"a", "b", "c"};
    const int priorities[] = {5, -1, 5};
    for (int i = 0; i < 3; ++i) {
        Timed* t = makeTimed(m_scene);
        t->order = &order;
        t->name = names[i];
        t->scheduleUpdateWithPriority(priorities[i]);
    }
    frames(1);
    // The lower priority goes first, so b (-1) leads; a and c share 5 and keep the order in which
    // they were scheduled.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(SchedulerTest, TimeScaleStretchesTime) {
    Timed* t = makeTimed(m_scene);
    t->schedule(&Timed::tick, 1.0f);
    director()->getScheduler()->setTimeScale(2.0f);
    // 30 frames are 0.5 s of real time, doubled to the 1 s that the timer waits for.
    frames(30);
    // Back to normal speed, so the director's scheduler is not left running at double rate.
    director()->getScheduler()->setTimeScale(1.0f);
    EXPECT_EQ(t->calls.size(), 1u);
}

namespace {
int frameNow() { return static_cast<int>(Director::getInstance()->getTotalFrames()); }

/// Counts its destruction, so a closure holding it shows whether the scheduler let the closure go.
struct Held : Ref {
    bool* destroyed = nullptr;
    ~Held() override {
        if (destroyed) *destroyed = true;
    }
};
} // namespace

TEST_F(SchedulerTest, KeyedTimersRunOnceOrEveryIntervalOnTheFixedClock) {
    struct Case {
        const char* name;
        bool repeating;
        float seconds;
        std::vector<int> expected; // frames counted from scheduling
    };
    const Case cases[] = {
        {"every frame", true, 0.0f, {1, 2, 3, 4, 5}},
        {"every 0.5 s", true, 0.5f, {30, 60, 90, 120}},
        {"once after 0.1 s", false, 0.1f, {6}},
        {"once at the next frame", false, 0.0f, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timed* t = makeTimed(m_scene);
        const int base = frameNow();
        std::vector<int> calls;
        auto call = [&calls, base] { calls.push_back(frameNow() - base); };
        if (c.repeating)
            t->scheduleEvery("cue", c.seconds, call);
        else
            t->scheduleAfter("cue", c.seconds, call);
        EXPECT_TRUE(t->isScheduled("cue"));
        frames(c.seconds == 0.0f && c.repeating ? 5 : 120);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(t->isScheduled("cue"), c.repeating);
        t->removeFromParentAndCleanup(true);
    }
}

// As the face's blink does: a new interval for a running timer is no second timer.
TEST_F(SchedulerTest, AKeyScheduledAgainKeepsItsElapsedTimeAndTakesTheNewIntervalAndCall) {
    Timed* t = makeTimed(m_scene);
    const int base = frameNow();
    std::vector<std::string> calls;
    t->scheduleEvery("blink", 1.0f, [&] { calls.push_back("old@" + std::to_string(frameNow() - base)); });
    frames(30);
    t->scheduleEvery("blink", 0.75f, [&] { calls.push_back("new@" + std::to_string(frameNow() - base)); });
    frames(90);
    EXPECT_EQ(calls, (std::vector<std::string>{"new@45", "new@90"}));
}

TEST_F(SchedulerTest, KeyedTimersStopByKeyAndEachNodeHasItsOwnKeys) {
    Timed* a = makeTimed(m_scene);
    Timed* b = makeTimed(m_scene);
    int aCalls = 0, aOther = 0, bCalls = 0;
    a->scheduleEvery("tick", 0.0f, [&] { ++aCalls; });
    a->scheduleEvery("other", 0.0f, [&] { ++aOther; });
    b->scheduleEvery("tick", 0.0f, [&] { ++bCalls; });
    a->schedule(&Timed::tick); // a member timer beside the keyed ones
    frames(2);
    a->unschedule("tick");
    a->unschedule("no such key");
    frames(3);
    EXPECT_EQ(aCalls, 2);
    EXPECT_EQ(aOther, 5);
    EXPECT_EQ(bCalls, 5);
    EXPECT_EQ(a->calls.size(), 5u);
    EXPECT_FALSE(a->isScheduled("tick"));
    EXPECT_TRUE(b->isScheduled("tick"));
    // A timer that stops itself from inside its own call.
    b->scheduleEvery("tick", 0.0f, [&] {
        ++bCalls;
        b->unschedule("tick");
    });
    frames(3);
    EXPECT_EQ(bCalls, 6);
}

// The node's fate decides: off the stage its timers wait, cleaned up or
// destroyed they are gone with whatever their closures hold (ASan checks
// that no call reaches freed memory).
TEST_F(SchedulerTest, KeyedTimersAreCancelledWithTheirNode) {
    struct Case {
        const char* name;
        void (*leave)(Timed* node, Scene* scene);
        bool comesBack; // the node is put back on the stage after a while
    };
    const Case cases[] = {
        {"removed with cleanup", [](Timed* n, Scene*) { n->removeFromParentAndCleanup(true); }, false},
        {"its scene's children cleared", [](Timed*, Scene* s) { s->removeAllChildrenWithCleanup(true); }, false},
        {"removed without cleanup, then back", [](Timed* n, Scene*) { n->removeFromParentAndCleanup(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool heldGone = false;
        auto* node = new Timed();
        RefPtr<Timed> keep(node);
        node->release();
        m_scene->addChild(node);
        auto* held = new Held();
        held->destroyed = &heldGone;
        RefPtr<Held> captured(held);
        held->release();
        int calls = 0;
        node->scheduleEvery("cue", 0.0f, [&calls, captured] { ++calls; });
        node->scheduleAfter("once", 0.05f, [&calls] { calls += 100; });
        captured.reset();
        frames(1);
        ASSERT_EQ(calls, 1);
        c.leave(node, m_scene);
        frames(10);
        EXPECT_EQ(calls, 1) << "no call off the stage";
        if (c.comesBack) {
            EXPECT_FALSE(heldGone);
            m_scene->addChild(node);
            frames(1);
            EXPECT_EQ(calls, 2);
            frames(1); // the once timer waited out its last two frames
            EXPECT_EQ(calls, 103);
            node->removeFromParentAndCleanup(true);
        }
        EXPECT_TRUE(heldGone) << "the closure is released with its timer";
        EXPECT_FALSE(node->isScheduled("cue"));
    }
}

TEST_F(SchedulerTest, AKeyedTimerOfADestroyedNodeNeverRuns) {
    bool heldGone = false;
    int calls = 0;
    {
        auto* node = new Timed();
        auto* held = new Held();
        held->destroyed = &heldGone;
        RefPtr<Held> captured(held);
        held->release();
        node->scheduleEvery("cue", 0.0f, [&calls, captured] { ++calls; });
        node->release(); // never on a stage, never cleaned up: only its destructor drops the timer
    }
    EXPECT_TRUE(heldGone);
    frames(3);
    EXPECT_EQ(calls, 0);
    // A node that removes itself with cleanup from inside its own timer.
    Timed* self = makeTimed(m_scene);
    self->scheduleEvery("leave", 0.0f, [&calls, self] {
        ++calls;
        self->removeFromParentAndCleanup(true);
    });
    frames(3);
    EXPECT_EQ(calls, 1);
}
