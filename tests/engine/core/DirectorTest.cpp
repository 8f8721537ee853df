#include "CoreFixture.hpp"

#include "engine/core/actions/CallFunc.hpp"
#include "engine/core/actions/DelayTime.hpp"
#include "engine/core/actions/MoveBy.hpp"
#include "engine/core/actions/RepeatForever.hpp"
#include "engine/core/actions/Sequence.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/input/StandardTouchDelegate.hpp"
#include "engine/core/input/TouchSet.hpp"
#include "engine/core/scene/TransitionScene.hpp"

// engine_core only declares the renderer; this binary has no rendering module.
namespace engine {
// The draw hook below creates a Renderer by value, which needs a complete type, even an empty one.
class Renderer {};
} // namespace engine

using namespace engine;
using coretest::CoreTest;
using coretest::Journaled;

namespace {

using JScene = Journaled<Scene>;

class DirectorTest : public CoreTest {
protected:
    // Builds the scene with new, so init and autorelease have to be called by hand. The caller
    // must hand it to the director, or to something else that retains it, before the pool drains.
    JScene* scene(const char* name) {
        auto* s = new JScene();
        s->init();
        s->autorelease();
        s->journal = &m_journal;
        s->name = name;
        return s;
    }
    // Returns the entries since the last call and leaves the journal empty, so each comparison
    // covers one step only. Calling it without using the result discards the entries of the setup.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(m_journal);
        return out;
    }
    std::vector<std::string> m_journal;
};

/// A transition that finishes itself after its duration, as real ones do.
struct TestTransition : TransitionScene {
    static TestTransition* make(float duration, Scene* in) {
        auto* t = new TestTransition();
        t->initWithDuration(duration, in);
        t->autorelease();
        return t;
    }
    const char* className() const override { return "TestTransition"; }
    void onEnter() override {
        TransitionScene::onEnter();
        // The base class has entered by now. The timer belongs to the transition, which must be
        // running for it to fire.
        scheduleOnce(&TransitionScene::finishCallback, m_duration);
    }
};

struct DrawOrder : Node {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void draw(Renderer&, const AffineTransform&) override { log->push_back(name); }
};

} // namespace

TEST_F(DirectorTest, DesignResolutionIs320PointsWide) {
    struct Case {
        float w, h, winH, scale;
    };
    // The scale is the width over 320 and the height follows from it: 480 / 320 = 1.5 and 800 /
    // 1.5 = 533.33 points.
    const Case cases[] = {{480, 800, 533.333f, 1.5f}, {768, 1024, 426.667f, 2.4f}, {1080, 1920, 568.889f, 3.375f}};
    for (const Case& c : cases) {
        director()->setFrameSize(c.w, c.h);
        EXPECT_FLOAT_EQ(director()->getWinSize().width, 320.0f);
        EXPECT_NEAR(director()->getWinSize().height, c.winH, 1e-3f);
        EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), c.scale);
        EXPECT_NEAR(director()->getWinSizeInPixels().height, c.h, 1e-2f);
    }
    director()->setFrameSize(0, 100); // ignored
    // Still the width of the last table row: a size with a zero side leaves the old one in place.
    EXPECT_FLOAT_EQ(director()->getFrameSize().width, 1080.0f);
    EXPECT_TRUE(Scene::create()->getContentSize() == director()->getWinSize());
}

TEST_F(DirectorTest, ReplacedSceneIsExitedCleanedUpAndDestroyed) {
    runScene(scene("a"));
    EXPECT_EQ(take(), (std::vector<std::string>{"a:enter", "a:enterDone"}));
    JScene* b = scene("b");
    director()->replaceScene(b);
    EXPECT_TRUE(take().empty()); // nothing happens until the frame applies it
    frames(1);
    // The old scene is gone completely before the new one enters, so the two are never active
    // together.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:exitStart", "a:exit", "a:cleanup", "a:destroyed", "b:enter",
                                                "b:enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), b);
}

TEST_F(DirectorTest, PushKeepsTheCoveredScenePopDestroysThePushedOne) {
    JScene* result = scene("result");
    runScene(result);
    Node* twinkle = Node::create();
    result->addChild(twinkle);
    // An endless move makes it visible from outside whether the actions of the covered scene are
    // advancing.
    twinkle->runAction(RepeatForever::create(MoveBy::create(1, Vec2(60, 0))));
    take();
    director()->pushScene(scene("doodle"));
    frames(1);
    // The covered scene exits but gets no cleanup entry, which is why its actions can go on after
    // the pop.
    EXPECT_EQ(take(), (std::vector<std::string>{"result:exitStart", "result:exit", "doodle:enter", "doodle:enterDone"}));
    EXPECT_EQ(director()->getSceneStack().size(), 2u);
    const float x = twinkle->getPositionX();
    frames(5);
    EXPECT_EQ(twinkle->getPositionX(), x); // covered: paused, not stopped
    director()->popScene();
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"doodle:exitStart", "doodle:exit", "doodle:cleanup",
                                                "doodle:destroyed", "result:enter", "result:enterDone"}));
    // The frame that applies the pop is followed by one more, so the resumed move has had time to
    // advance.
    frames(1);
    EXPECT_GT(twinkle->getPositionX(), x);
    director()->popScene(); // the last scene is never popped
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), result);
}

TEST_F(DirectorTest, TransitionEntersTheNewSceneOnceAndReleasesTheOldOne) {
    runScene(scene("face"));
    take();
    JScene* ear = scene("ear");
    director()->replaceScene(TestTransition::make(0.3f, ear));
    frames(1);
    // The old scene has only begun to leave: its exit and cleanup wait for the end of the
    // transition, and the new scene has no enterDone yet.
    EXPECT_EQ(take(), (std::vector<std::string>{"face:exitStart", "ear:enter"}));
    // Journaled does not override className, so the outgoing scene reports the name of its base.
    EXPECT_EQ(director()->getTransitionOutScene()->className(), std::string("Scene"));
    // The transition lasts 0.3 s, or 18 frames after the one that entered it. After 17 it must
    // still be the running scene.
    frames(17);
    EXPECT_TRUE(director()->getRunningScene()->isTransition());
    frames(1); // 0.3 s: the transition finishes itself
    EXPECT_EQ(take(), (std::vector<std::string>{"face:exit", "face:cleanup", "face:destroyed", "ear:enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), ear);
    // The transition itself has left the stack, and the scene it brought in stands in its place.
    EXPECT_EQ(director()->getSceneStack(), (std::vector<Scene*>{ear}));
    EXPECT_EQ(director()->getTransitionOutScene(), nullptr);
}

TEST_F(DirectorTest, SceneChangeDuringATransitionCompletesItFirst) {
    runScene(scene("a"));
    director()->replaceScene(TestTransition::make(1.0f, scene("b")));
    frames(2);
    take();
    // This request comes two frames into a transition of 60. The scene still waiting to exit is
    // torn down first, then b, which leaves without an enterDone, and only then does c enter.
    director()->replaceScene(scene("c"));
    frames(1);
    // The transition was replaced before it finished, so b never becomes the running scene.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:exit", "a:cleanup", "a:destroyed", "b:exitStart",
                                                "b:exit", "b:cleanup", "b:destroyed", "c:enter", "c:enterDone"}));
}

TEST_F(DirectorTest, ScenesSurviveNothingButWhatIsRetained) {
    // Round trip of the game: replace, push, pop, replace through a transition.
    runScene(scene("title"));
    director()->replaceScene(scene("select"));
    frames(1);
    director()->replaceScene(TestTransition::make(0.1f, scene("result")));
    // The transition needs 6 frames after it enters, so 10 are enough to have it finished before
    // the push.
    frames(10);
    director()->pushScene(scene("doodle"));
    frames(1);
    director()->popScene();
    frames(1);
    director()->replaceScene(scene("title"));
    frames(1);
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
    // TearDown checks that every other object was destroyed.
}

TEST_F(DirectorTest, StoppedDirectorDoesNothingAndRestartsCleanly) {
    runScene(scene("a"));
    const auto framesBefore = director()->getTotalFrames();
    director()->stopAnimation();
    // Main loops while stopped neither count as frames nor build up time: the first one after the
    // restart still has a delta of one step.
    frames(5);
    EXPECT_EQ(director()->getTotalFrames(), framesBefore);
    director()->startAnimation();
    frames(1);
    EXPECT_EQ(director()->getTotalFrames(), framesBefore + 1);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 1.0f / 60.0f);
}

TEST_F(DirectorTest, DrawHookVisitsNegativeZChildrenSelfThenTheRest) {
    std::vector<std::string> order;
    // The nodes keep a raw pointer to order, a local of this test, so no frame may draw them after
    // the test body returns.
    auto make = [&](const char* name) {
        auto* n = new DrawOrder();
        n->autorelease();
        n->log = &order;
        n->name = name;
        return n;
    };
    Scene* s = Scene::create();
    DrawOrder* parent = make("parent");
    parent->addChild(make("front"), 1);
    parent->addChild(make("back"), -1);
    parent->addChild(make("front2"), 1);
    DrawOrder* hidden = make("hidden");
    hidden->addChild(make("hiddenChild"));
    // Hiding a node has to skip its whole subtree, so hiddenChild, itself visible, must not appear
    // either.
    hidden->setVisible(false);
    parent->addChild(hidden);
    s->addChild(parent);
    director()->setDrawHook([](Scene* running) {
        Renderer renderer;
        // Called with the running scene, which is checked for null before the tree is walked from
        // the identity transform.
        if (running) running->visit(renderer, AffineTransform::identity());
    });
    runScene(s);
    // Negative z comes before the parent itself. The two children with z 1 keep the order in which
    // they were added.
    EXPECT_EQ(order, (std::vector<std::string>{"back", "parent", "front", "front2"}));
}

namespace {

/// Hears every touch event, as the face scene's multi-touch handlers do.
struct TouchLog : StandardTouchDelegate {
    std::vector<std::string> heard;
    void note(const char* phase, TouchSet* touches) {
        for (std::size_t i = 0; i < touches->count(); ++i) heard.push_back(phase);
    }
    void touchesBegan(TouchSet* t, Event*) override { note("began", t); }
    void touchesMoved(TouchSet* t, Event*) override { note("moved", t); }
    void touchesEnded(TouchSet* t, Event*) override { note("ended", t); }
    void touchesCancelled(TouchSet* t, Event*) override { note("cancelled", t); }
};

} // namespace

TEST_F(DirectorTest, ATouchThatBeginsInAMarginIsIgnoredToItsEnd) {
    // 1280 x 800: a 3:4 box (320 x 426.7 points) with margins left and right.
    director()->setFrameSize(1280, 800);
    director()->runWithScene(scene("s"));
    director()->mainLoop();
    TouchLog log;
    director()->getTouchDispatcher()->addStandardDelegate(&log, 0);
    const int one[] = {1}, two[] = {2};
    const Vec2 margin[] = {director()->convertFramePixelsToGL(100, 400)};
    const Vec2 inside[] = {director()->convertFramePixelsToGL(640, 400)};
    ASSERT_LT(margin[0].x, 0.0f);
    director()->handleTouchesBegin(one, margin);
    director()->handleTouchesMove(one, inside); // slides into the box: still not the scene's
    director()->handleTouchesEnd(one, inside);
    EXPECT_TRUE(log.heard.empty());
    // A finger that starts in the box keeps reaching the scene when it leaves it.
    director()->handleTouchesBegin(two, inside);
    director()->handleTouchesMove(two, margin);
    director()->handleTouchesEnd(two, margin);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"began", "moved", "ended"}));
    // The same id used again starts afresh.
    director()->handleTouchesBegin(one, inside);
    director()->handleTouchesCancel(one, inside);
    EXPECT_EQ(log.heard.size(), 5u);
    director()->getTouchDispatcher()->removeDelegate(&log);
}

TEST_F(DirectorTest, AResizeKeepsTheRunningBoxAndTheNextSceneBuiltTakesTheNewShape) {
    director()->setFrameSize(480, 800);
    director()->runWithScene(scene("portrait"));
    director()->mainLoop();
    const Size portrait = director()->getWinSize();
    director()->resizeFrame(1280, 800);
    EXPECT_EQ(director()->getWinSize(), portrait) << "nothing new is built yet";
    EXPECT_EQ(director()->getViewportFit().design(), portrait);
    EXPECT_GT(director()->getVisibleSize().width, 320.0f) << "the margins are part of what shows";
    Scene* next = scene("landscape");
    EXPECT_NEAR(director()->getWinSize().height, 426.667f, 1e-3f);
    EXPECT_EQ(director()->getViewportFit().design(), portrait) << "the running scene keeps its box";
    director()->replaceScene(next);
    director()->mainLoop();
    EXPECT_EQ(director()->getViewportFit().design(), next->getContentSize());
    // Launching at that size gives the same box.
    director()->setFrameSize(1280, 800);
    EXPECT_EQ(director()->getWinSize(), next->getContentSize());
}

// One rule for every request: the first change asked for in a frame holds
// until it is applied, whether a touch, a timer or an action asked for it.
TEST_F(DirectorTest, FirstSceneChangeOfAFrameHoldsWhateverAskedForIt) {
    struct Case {
        const char* name;
        bool tapFirst;      // the tap's change is asked for before the frame's timers run
        const char* wins;
    };
    for (const Case& c : {Case{"tap, then the timer in that frame", true, "tapped"},
                          Case{"the timer, then a second timer in that frame", false, "timed"}}) {
        SCOPED_TRACE(c.name);
        JScene* start = scene("start");
        runScene(start);
        // The timed change fires in the next frame's update, after the tap.
        start->runAction(Sequence::create({DelayTime::create(1.0f / 60.0f), CallFunc::create([this] {
                                               director()->replaceScene(scene("timed"));
                                           })}));
        start->runAction(Sequence::create({DelayTime::create(1.0f / 60.0f), CallFunc::create([this] {
                                               director()->pushScene(scene("late"));
                                           })}));
        frames(1);
        if (c.tapFirst) director()->replaceScene(scene("tapped"));
        frames(1);
        ASSERT_EQ(director()->getSceneStack().size(), 1u);
        EXPECT_EQ(static_cast<JScene*>(director()->getRunningScene())->name, c.wins);
        // A request after the change was applied is a new one, and holds again.
        director()->replaceScene(scene("next"));
        frames(1);
        EXPECT_EQ(static_cast<JScene*>(director()->getRunningScene())->name, "next");
        director()->end();
        take();
    }
}

namespace {
/// A button that asks for the next scene by factory when a finger lifts from it.
struct SceneButton : StandardTouchDelegate {
    std::function<void()> onLift;
    bool inHandler = false;
    void touchesEnded(TouchSet*, Event*) override {
        inHandler = true;
        onLift();
        inHandler = false;
    }
};
} // namespace

// A tap only records the change: the next scene is built at the next frame's
// start, once, and a second tap in the same frame does not reach the scene.
TEST_F(DirectorTest, AFactoryChangeBuildsTheSceneAtTheNextFrameNotInsideTheTap) {
    for (bool push : {false, true}) {
        SCOPED_TRACE(push ? "pushSceneWith" : "replaceSceneWith");
        runScene(scene("title"));
        SceneButton button;
        int builds = 0, secondTaps = 0;
        bool builtInHandler = false;
        auto factory = [&]() -> Scene* {
            ++builds;
            builtInHandler = builtInHandler || button.inHandler;
            return scene("patients");
        };
        button.onLift = [&] {
            if (builds == 0 && !director()->isSceneChangePending()) {
                if (push)
                    director()->pushSceneWith(factory);
                else
                    director()->replaceSceneWith(factory);
            } else {
                ++secondTaps;
            }
        };
        director()->getTouchDispatcher()->addStandardDelegate(&button, 0);
        tap(1, 100, 100, 0);
        tap(1, 100, 100, 2);
        EXPECT_EQ(builds, 0) << "nothing built inside the touch";
        EXPECT_TRUE(director()->isSceneChangePending());
        tap(2, 100, 100, 0); // a second button in the same frame is withheld
        tap(2, 100, 100, 2);
        EXPECT_EQ(secondTaps, 0);
        frames(1);
        EXPECT_EQ(builds, 1);
        EXPECT_FALSE(builtInHandler);
        EXPECT_FALSE(director()->isSceneChangePending());
        EXPECT_EQ(static_cast<JScene*>(director()->getRunningScene())->name, "patients");
        EXPECT_EQ(director()->getSceneStack().size(), push ? 2u : 1u);
        frames(3);
        EXPECT_EQ(builds, 1) << "the factory runs exactly once";
        director()->getTouchDispatcher()->removeDelegate(&button);
        director()->end();
        take();
    }
}

// The same one rule as scene changes have: the first request of a frame wins,
// whichever of a tap, a timer or an action made it, and a factory counts as one.
TEST_F(DirectorTest, AFactoryChangeHoldsTheFrameAgainstEveryOtherRequest) {
    struct Case {
        const char* name;
        bool factoryFirst; // the factory is asked for before the other request
        bool otherIsFactory;
        bool otherFromTimer; // the other request comes from a timer in the frame after the tap
        const char* wins;
    };
    const Case cases[] = {
        {"factory tap, then a replace tap", true, false, false, "built"},
        {"replace tap, then a factory tap", false, false, false, "plain"},
        {"factory tap, then a second factory tap", true, true, false, "built"},
        {"factory tap, then a timer's replace as it is built", true, false, true, "built"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JScene* start = scene("start");
        runScene(start);
        int builds = 0, otherBuilds = 0;
        auto built = [&]() -> Scene* { return ++builds, scene("built"); };
        auto other = [&]() -> Scene* { return ++otherBuilds, scene("other"); };
        auto otherRequest = [&] {
            if (c.otherIsFactory)
                director()->replaceSceneWith(other);
            else
                director()->replaceScene(scene("plain"));
        };
        if (c.otherFromTimer) start->scheduleAfter("late", 0.0f, otherRequest);
        if (c.factoryFirst) director()->replaceSceneWith(built);
        if (!c.otherFromTimer) otherRequest();
        if (!c.factoryFirst) director()->replaceSceneWith(built);
        frames(1);
        EXPECT_EQ(static_cast<JScene*>(director()->getRunningScene())->name, c.wins);
        EXPECT_EQ(builds, c.factoryFirst ? 1 : 0);
        EXPECT_EQ(otherBuilds, 0);
        frames(2);
        EXPECT_EQ(static_cast<JScene*>(director()->getRunningScene())->name, c.wins) << "the dropped one stays dropped";
        director()->end();
        take();
    }
}

// A timer or an action asks during the frame: the scene is built at the start
// of the next one, and a factory that builds nothing leaves the scene running.
TEST_F(DirectorTest, AFactoryAskedForByATimerIsBuiltNextFrameAndANullOneCancels) {
    JScene* start = scene("start");
    runScene(start);
    int builds = 0;
    start->scheduleAfter("next", 0.0f, [&] {
        director()->replaceSceneWith([&]() -> Scene* { return ++builds, nullptr; });
    });
    frames(1);
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(director()->isSceneChangePending());
    frames(1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(director()->getRunningScene(), start);
    EXPECT_FALSE(director()->isSceneChangePending());
    // Input and later requests are the running scene's again.
    director()->replaceSceneWith([this] { return scene("after"); });
    frames(1);
    EXPECT_EQ(static_cast<JScene*>(director()->getRunningScene())->name, "after");
}

// The width is the application's: the box follows it, its height the surface's shape.
TEST_F(DirectorTest, TheDesignWidthGivenIsTheBoxsWidth) {
    struct Case {
        float width, frameW, frameH, winH, scale;
    };
    const Case cases[] = {{320, 480, 800, 533.333f, 1.5f}, {400, 480, 800, 666.667f, 1.2f}, {240, 1080, 1920, 426.667f, 4.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        director()->setFrameSize(c.frameW, c.frameH);
        director()->setDesignWidth(c.width);
        EXPECT_FLOAT_EQ(director()->getDesignWidth(), c.width);
        EXPECT_FLOAT_EQ(director()->getWinSize().width, c.width);
        EXPECT_NEAR(director()->getWinSize().height, c.winH, 1e-3f);
        EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), c.scale);
        EXPECT_TRUE(Scene::create()->getContentSize() == director()->getWinSize());
    }
    director()->setDesignWidth(0.0f); // ignored, with a log line
    director()->setDesignWidth(-5.0f);
    EXPECT_FLOAT_EQ(director()->getDesignWidth(), 240.0f);
}

// An action's factory waits across the frame boundary, and still holds it:
// a tap between the two frames cannot slip its own change in first.
TEST_F(DirectorTest, AnActionsFactoryHoldsUntilItIsBuiltAgainstATapBetweenFrames) {
    JScene* start = scene("start");
    runScene(start);
    int builds = 0;
    start->runAction(CallFunc::create(start, [&] {
        director()->replaceSceneWith([&]() -> Scene* { return ++builds, scene("from the action"); });
    }));
    frames(1);
    EXPECT_EQ(builds, 0);
    director()->replaceScene(scene("tapped")); // dropped: the action's change holds the frame
    frames(1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(static_cast<JScene*>(director()->getRunningScene())->name, "from the action");
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
}
