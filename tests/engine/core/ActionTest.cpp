/*
 * Runs actions on nodes of a live scene and checks what the nodes show after an exact number of
 * frames. Time is counted in steps of the fixture's fixed 1/60 s clock, so 6 frames stand for 0.1
 * s and expected values can be worked out by hand. Small recording nodes log frames and callbacks,
 * because the order and number of calls matter as much as the end state. The later tests change
 * the node tree, the actions or the scene from inside an action step, and check who keeps an
 * object alive. The fixture's leak count at tear-down also applies to whatever a test leaves
 * behind.
 */
#include "CoreFixture.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/core/scene/Node.hpp"

using namespace engine;
using coretest::CoreTest;

namespace engine {
// Test stand-in for the rendering module's picture frame.
class SpriteFrame : public Ref {
public:
    SpriteFrame() = default;
    std::string name;
};
} // namespace engine

namespace {

class ActionTest : public CoreTest {
protected:
    // The base part goes first: it takes the live object count, and a scene created before that
    // would upset the leak check.
    void SetUp() override {
        CoreTest::SetUp();
        m_scene = Scene::create();
        runScene(m_scene);
    }
    // The returned pointer is borrowed. After autorelease the scene's child list is the lasting
    // owner, so a test that removes the node and still uses it must hold its own RefPtr.
    template <typename T = Node>
    T* add() {
        T* n = new T();
        n->autorelease();
        m_scene->addChild(n);
        return n;
    }
    Scene* m_scene = nullptr;
};

// The frame is only autoreleased, so an animation or a RefPtr has to take hold of it before the
// pool is drained.
SpriteFrame* frame(const char* name) {
    auto* f = new SpriteFrame();
    f->autorelease();
    f->name = name;
    return f;
}

/// Records every frame it is asked to show.
struct FrameRecorder : Node {
    RefPtr<SpriteFrame> shown;
    std::vector<std::string> history;
    // Repeated frames are logged too, so a frame set twice shows up as an extra history entry.
    void setDisplayFrame(SpriteFrame* f) override {
        shown = f;
        history.push_back(f ? f->name : "null");
    }
    AnimationFrame currentAnimationFrame() const override { return AnimationFrame(shown.get()); }
};

struct Callbacks : Node {
    int calls = 0;
    Node* lastNode = nullptr;
    void* lastData = nullptr;
    void plain() { ++calls; }
    void withNode(Node* n) {
        ++calls;
        lastNode = n;
    }
    // Counts through withNode, so one callback adds exactly one call whichever form is used.
    void withData(Node* n, void* d) {
        withNode(n);
        lastData = d;
    }
};

} // namespace

TEST_F(ActionTest, RotateToTurnsTheShorterWay) {
    struct Case {
        float from, to, expectedEnd;
    };
    // The end angle is not wrapped back into 0..360: 350 to 10 is +20 and ends at 370, while 0 to
    // 270 is -90. The start is reduced first, so 720 counts as 0. A tie of exactly 180 turns in
    // the positive direction.
    const Case cases[] = {{350, 10, 370}, {10, 350, -10}, {0, 270, -90}, {-45, 45, 45}, {720, 90, 90}, {0, 180, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Node* n = add();
        n->setRotation(c.from);
        n->runAction(RotateTo::create(0.5f, c.to));
        frames(15);
        // Halfway, the node is halfway along the short arc.
        const float start = std::fmod(c.from, 360.0f);
        // For 350 to 10 this is 360, for 0 to 270 it is -45.
        EXPECT_NEAR(n->getRotation(), start + (c.expectedEnd - start) * 0.5f, 0.01f);
        frames(15);
        EXPECT_NEAR(n->getRotation(), c.expectedEnd, 1e-3f);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, IntervalActionsReachTheirEndOnTheLastFrame) {
    Node* n = add();
    n->setScale(1.0f);
    n->runAction(Spawn::create({MoveTo::create(0.2f, Vec2(100, 50)), ScaleTo::create(0.2f, 2.0f, -1.0f),
                                FadeTo::create(0.2f, 90)}));
    Node* jumper = add();
    jumper->runAction(JumpTo::create(0.2f, Vec2(40, 0), 30, 2));
    // Two hops share 0.2 s, so each lasts 6 frames and peaks after 3; x has then covered a quarter
    // of 40.
    frames(3); // a quarter of the time: the top of the first hop
    EXPECT_NEAR(jumper->getPositionY(), 30, 1e-2f);
    EXPECT_NEAR(jumper->getPositionX(), 10, 1e-2f);
    frames(8);
    // The Spawn counts as one action, not three, and after 11 frames it is still running.
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    frames(1); // 12 × 1/60 s = 0.2 s
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 50, 1e-3f);
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(n->getScaleY(), -1.0f);
    EXPECT_EQ(n->getOpacity(), 90);
    EXPECT_NEAR(jumper->getPositionY(), 0, 1e-3f); // the last hop ends on the line
    EXPECT_NEAR(jumper->getPositionX(), 40, 1e-3f);
}

TEST_F(ActionTest, EasingsReshapeProgress) {
    struct Case {
        const char* name;
        // A lambda without captures converts to this pointer only if its return type matches
        // exactly, hence the spelled-out return types in the table.
        ActionInterval* (*make)(ActionInterval*);
        // With rate 2: in gives 0.25^2 = 0.0625, out gives 0.25^(1/2) = 0.5, and in-out gives half
        // of (2 * 0.25)^2 = 0.125, each times 100.
        float quarter; // x after a quarter of the time, moving 0 -> 100
    };
    const Case cases[] = {
        {"in", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2.0f); }, 6.25f},
        {"out", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2.0f); }, 50.0f},
        {"in-out", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2.0f); }, 12.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = add();
        n->runAction(c.make(MoveBy::create(1.0f, Vec2(100, 0))));
        frames(15);
        EXPECT_NEAR(n->getPositionX(), c.quarter, 0.05f);
        frames(45);
        EXPECT_NEAR(n->getPositionX(), 100.0f, 1e-3f);
    }
}

TEST_F(ActionTest, AnimateKeepsTheLastFrameOrRestoresTheOriginal) {
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restore" : "keep last");
        auto* n = add<FrameRecorder>();
        n->setDisplayFrame(frame("original"));
        Animation* animation = Animation::create({frame("a"), frame("b"), frame("c")}, 0.1f);
        animation->setRestoreOriginalFrame(restore);
        n->runAction(Animate::create(animation));
        frames(18); // 0.3 s
        // The whole history is compared, so restoring must add exactly one call after "c", and
        // keeping the last frame must add none.
        const std::vector<std::string> expected =
            restore ? std::vector<std::string>{"original", "a", "b", "c", "original"}
                    : std::vector<std::string>{"original", "a", "b", "c"};
        EXPECT_EQ(n->history, expected);
        EXPECT_EQ(n->shown->name, restore ? "original" : "c");
    }
}

TEST_F(ActionTest, RepeatForeverAnimationCyclesWithoutFlashingTheFirstFrame) {
    auto* n = add<FrameRecorder>();
    Animation* animation = Animation::create({frame("1"), frame("2"), frame("3")}, 0.05f);
    n->runAction(RepeatForever::create(Animate::create(animation)));
    // A lap is 0.15 s, or 9 frames. Frame 24 shows the ninth picture and the fourth lap is due at
    // frame 27, so 26 stays clear of both.
    frames(26); // just under 0.45 s: three full laps
    EXPECT_EQ(n->history, (std::vector<std::string>{"1", "2", "3", "1", "2", "3", "1", "2", "3"}));
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, SequenceRunsInstantStepsInPlaceAndRepeatCountsRuns) {
    auto* n = add<Callbacks>();
    int marker = 0;
    // The callbacks take no time, so all three run in the step that ends the delay. The trailing
    // nullptr in the list is accepted and adds no step.
    n->runAction(Repeat::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create(n, &Callbacks::plain),
                          CallFuncN::create(n, &Callbacks::withNode),
                          CallFuncND::create(n, &Callbacks::withData, &marker), nullptr}),
        2));
    frames(5);
    EXPECT_EQ(n->calls, 0);
    frames(1);
    EXPECT_EQ(n->calls, 3);
    EXPECT_EQ(n->lastNode, n);
    EXPECT_EQ(n->lastData, &marker);
    // Six frames are enough for the second run only if no frame is lost between runs.
    frames(6);
    EXPECT_EQ(n->calls, 6);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Node* n = add();
    Action* a = n->runAction(MoveBy::create(1, Vec2(10, 0)));
    a->setTag(7);
    n->runAction(RotateBy::create(1, 90));
    // The pointer is borrowed and compared only while the action runs; after the stop it may be
    // dangling.
    EXPECT_EQ(n->getActionByTag(7), a);
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    n->stopAllActions();
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// --- callbacks that change the world from inside an action step ---------------

TEST_F(ActionTest, CallbackRemovingItsOwnNodeWithCleanup) {
    Node* n = add();
    bool after = false;
    // The last callback is instant too, so it would run in the same step if the sequence went on
    // after its node was cleaned up.
    n->runAction(Sequence::create({MoveBy::create(0.05f, Vec2(1, 0)),
                                   CallFuncN::create([](Node* self) { self->removeFromParent(); }),
                                   CallFunc::create([&after] { after = true; })}));
    // A second action on the same node makes the cleanup remove more than the sequence being
    // stepped.
    n->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    frames(10);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    EXPECT_FALSE(after); // the sequence was stopped by the cleanup
}

TEST_F(ActionTest, RemoveSelfAtTheEndOfAnEffect) {
    Node* n = add();
    n->runAction(Sequence::create({FadeOut::create(0.1f), RemoveSelf::create()}));
    frames(6);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, CallbackStoppingAndStartingActionsOnAnyNode) {
    Node* a = add();
    Node* b = add();
    b->runAction(MoveBy::create(1, Vec2(100, 0)));
    // The bug's lap pattern: at the end of a lap, start the next lap on the same node.
    int laps = 0;
    // The closure refers to itself by reference, so it must outlive every action that can call it;
    // all laps end within the 30 frames below.
    std::function<void(Node*)> lap = [&](Node* self) {
        if (++laps < 3) {
            // The new sequence joins the node while the old one is still finishing, and removing
            // the old one must not take it along.
            self->runAction(Sequence::create({DelayTime::create(0.05f), CallFuncN::create(lap)}));
        }
        // This changes the actions of another node during the same pass; the rotation from the
        // third lap is the one left to finish.
        b->stopAllActions();
        b->runAction(RotateTo::create(0.1f, 10));
    };
    a->runAction(Sequence::create({DelayTime::create(0.05f), CallFuncN::create(lap)}));
    frames(30);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(a->numberOfRunningActions(), 0u);
    EXPECT_NEAR(b->getRotation(), 10, 1e-3f);
    EXPECT_LT(b->getPositionX(), 100);
}

TEST_F(ActionTest, CallbackReplacingTheScene) {
    Node* n = add();
    Scene* old = m_scene;
    RefPtr<Scene> next = Scene::create();
    // The move after the callback is still unfinished when the scene goes, so the scene change has
    // to drop a running sequence.
    n->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&next] {
                                       Director::getInstance()->replaceScene(next);
                                   }),
                                   MoveBy::create(1, Vec2(1, 0))}));
    frames(2);
    EXPECT_EQ(director()->getRunningScene(), old);
    frames(1); // the callback runs in the scheduler; the change applies in the same frame
    EXPECT_EQ(director()->getRunningScene(), next.get());
    frames(2); // the old scene, its node and their actions are gone
    // The old scene and its node may be destroyed by now, so only the new scene is asked about.
    EXPECT_EQ(director()->getActionManager()->numberOfRunningActionsInTarget(next), 0u);
}

TEST_F(ActionTest, ABadActionIsRefusedNotRunTwice) {
    Node* a = add();
    Node* b = add();
    Action* move = MoveBy::create(1, Vec2(10, 0));
    a->runAction(move);
    // An action serves one target at a time; the second node gets nothing.
    b->runAction(move); // already running on a
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
    EXPECT_EQ(a->runAction(nullptr), nullptr);
    // A factory with nothing to run returns null, and runAction passes null through, so the two
    // can be chained.
    EXPECT_EQ(Sequence::create({nullptr}), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

namespace {
/// A scene part that ends another node's action with `[this]`.
/// What it saw is kept by the test, which reads it after the part is gone.
struct Part : Node {
    struct Seen {
        int calls = 0;
        Node* runBy = nullptr;
        bool destroyed = false;
    };
    // Must be set before the part can die, since the destructor writes through it unchecked, and
    // the Seen must outlive the part.
    Seen* seen = nullptr;
    ~Part() override { seen->destroyed = true; }
    void note(Node* runner) {
        EXPECT_FALSE(seen->destroyed);
        ++seen->calls;
        seen->runBy = runner;
    }
};

/// The closure forms that keep their part alive; `withNode` passes the node that runs the action.
FiniteTimeAction* endWith(Part* part, bool withNode) {
    // The lambda captures a bare pointer, which keeps nothing alive; the first argument is what
    // makes the action hold the part.
    if (withNode) return CallFuncN::create(part, [part](Node* runner) { part->note(runner); });
    return CallFunc::create(part, [part] { part->note(nullptr); });
}
} // namespace

// A part that leaves the scene before the sibling's action reaches its end
// would be freed under the closure: the action keeps it until it is dropped.
TEST_F(ActionTest, AClosureActionKeepsItsPartAliveUntilItHasRun) {
    for (bool withNode : {false, true}) {
        SCOPED_TRACE(withNode ? "CallFuncN" : "CallFunc");
        Part::Seen seen;
        Part* part = add<Part>();
        part->seen = &seen;
        Node* runner = add();
        runner->runAction(Sequence::create({DelayTime::create(0.1f), endWith(part, withNode)}));
        part->removeFromParentAndCleanup(true);
        // The pool still has the reference from add(). Without draining it the part would survive
        // anyway and the next check would prove nothing.
        AutoreleasePool::current().drain();
        ASSERT_FALSE(seen.destroyed) << "the action holds the part";
        frames(5);
        EXPECT_EQ(seen.calls, 0);
        // The delay ends on the sixth frame; the seventh leaves room for the finished sequence to
        // be released.
        frames(2);
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.runBy, withNode ? runner : nullptr);
        EXPECT_TRUE(seen.destroyed) << "released with the finished sequence";
        runner->removeFromParentAndCleanup(true);
    }
}

TEST_F(ActionTest, ADroppedClosureActionReleasesItsPartWithoutCalling) {
    struct Case {
        const char* name;
        void (*drop)(Node* runner);
    };
    const Case cases[] = {
        {"runner removed with cleanup", [](Node* runner) { runner->removeFromParentAndCleanup(true); }},
        {"actions stopped", [](Node* runner) { runner->stopAllActions(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Part::Seen seen;
        // Made without add(), so neither the scene nor the pool has a reference and the test can
        // give up the only one itself.
        auto* part = new Part();
        part->seen = &seen;
        // Keeps the runner usable after the first case has taken it out of the scene.
        RefPtr<Node> runner(add());
        runner->runAction(Sequence::create({DelayTime::create(0.1f), endWith(part, false)}));
        // Comes after runAction: released earlier, the part would be destroyed before the action
        // could hold it.
        part->release(); // the action's hold is the only one left
        // Empties the pool's references to the new actions, so that dropping the sequence frees
        // it, and the part with it, at once.
        AutoreleasePool::current().drain();
        ASSERT_FALSE(seen.destroyed);
        c.drop(runner.get());
        EXPECT_TRUE(seen.destroyed);
        frames(10); // nothing left to call
        EXPECT_EQ(seen.calls, 0);
        // Takes the runner out after the stop case; in the removal case it has no parent any more
        // and nothing changes.
        runner->removeFromParentAndCleanup(true);
    }
}
