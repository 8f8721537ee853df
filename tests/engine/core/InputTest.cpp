/*
 * Sends touches, keys and accelerometer samples to the director and checks which layers hear them,
 * and in what order. The layers write into one shared log, so a test compares the whole path of an
 * input as a list of strings. Probe is asked for each finger and may claim it, while SetProbe
 * receives the fingers of a batch together. Several tests add or remove layers, or ask for a new
 * scene, from within a handler, to pin down when such a change takes effect.
 */
#include "CoreFixture.hpp"

#include "engine/core/input/Acceleration.hpp"
#include "engine/core/input/TouchSet.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/scene/TransitionScene.hpp"

using namespace engine;
using coretest::CoreTest;

namespace {

/// A targeted (one-by-one) layer that notes what it hears into a shared log.
struct Probe : Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    // The answer given to touchBegan. Only a layer that claimed a finger hears its later phases.
    bool claim = true;
    std::function<void()> onBegan;
    // A lower priority number is asked earlier, and swallow decides whether a claimed touch stops
    // here. The layer is autoreleased, so the caller has to add it to a node or retain it.
    static Probe* make(std::vector<std::string>* log, const char* name, int priority, bool swallow, bool claim = true) {
        auto* p = new Probe();
        p->init();
        p->autorelease();
        p->log = log;
        p->name = name;
        p->claim = claim;
        p->setTouchMode(TouchMode::OneByOne);
        p->setTouchPriority(priority);
        p->setSwallowsTouches(swallow);
        p->setTouchEnabled(true);
        return p;
    }
    bool touchBegan(Touch*, Event*) override {
        log->push_back(name + ":began");
        // Runs after the entry is logged and before the claim is returned, so a test can change
        // the scene in the middle of a dispatch.
        if (onBegan) onBegan();
        return claim;
    }
    void touchMoved(Touch*, Event*) override { log->push_back(name + ":moved"); }
    void touchEnded(Touch*, Event*) override { log->push_back(name + ":ended"); }
    void touchCancelled(Touch*, Event*) override { log->push_back(name + ":cancelled"); }
};

/// A standard (set-based) layer.
struct SetProbe : Layer {
    std::vector<std::string>* log = nullptr;
    std::size_t lastCount = 0;
    void touchesBegan(TouchSet* t, Event*) override { note("began", t); }
    void touchesMoved(TouchSet* t, Event*) override { note("moved", t); }
    void touchesEnded(TouchSet* t, Event*) override { note("ended", t); }
    void note(const char* what, TouchSet* t) {
        // Keeps only the size of the latest set, enough to tell one call with two fingers from two
        // calls with one.
        lastCount = t->count();
        log->push_back(std::string("set:") + what);
    }
};

struct Keys : Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> onBack;
    void keyBackClicked() override {
        log->push_back(name + ":back");
        // Logged first, so the entry is there even when the callback leaves the scene.
        if (onBack) onBack();
    }
    void keyMenuClicked() override { log->push_back(name + ":menu"); }
};

struct Shaker : Layer {
    int samples = 0;
    double lastX = 0;
    void didAccelerate(Acceleration* a) override {
        ++samples;
        lastX = a->x;
    }
};

class InputTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        m_scene = Scene::create();
        runScene(m_scene);
    }
    Scene* m_scene = nullptr;
    std::vector<std::string> m_log;
};

} // namespace

TEST_F(InputTest, LowerPriorityFirstAndEqualPrioritiesNewestFirst) {
    m_scene->addChild(Probe::make(&m_log, "menu", -128, false, false));
    m_scene->addChild(Probe::make(&m_log, "toolA", 1, false, false));
    m_scene->addChild(Probe::make(&m_log, "toolB", 1, false, false));
    m_scene->addChild(Probe::make(&m_log, "popup", -128, false, false));
    tap(0, 10, 10, 0);
    // Both layers at -128 come before those at 1. Within a pair the later one leads, so popup
    // precedes menu and toolB precedes toolA. Nobody claims, so all four are asked.
    EXPECT_EQ(m_log, (std::vector<std::string>{"popup:began", "menu:began", "toolB:began", "toolA:began"}));
}

TEST_F(InputTest, SwallowingClaimStopsTheTouchAndOwnsItsLaterPhases) {
    auto* sets = new SetProbe();
    sets->init();
    sets->autorelease();
    sets->log = &m_log;
    sets->setTouchEnabled(true);
    m_scene->addChild(sets);
    m_scene->addChild(Probe::make(&m_log, "low", 5, true));
    m_scene->addChild(Probe::make(&m_log, "tool", 1, true));
    tap(0, 10, 10, 0);
    tap(0, 12, 12, 1);
    tap(0, 12, 12, 2);
    // The layer at 1 is asked before the one at 5. Its claim swallows the finger, so neither low
    // nor the standard layer hears any phase.
    EXPECT_EQ(m_log, (std::vector<std::string>{"tool:began", "tool:moved", "tool:ended"}));
    // A touch nobody claims goes on to the standard handlers.
    m_log.clear();
    for (Node* child : m_scene->getChildren()) {
        // The cast picks out the Probe children and passes over the SetProbe, which has no claim
        // to switch off.
        if (auto* p = dynamic_cast<Probe*>(child)) p->claim = false;
    }
    tap(1, 10, 10, 0);
    tap(1, 10, 10, 2);
    // Both probes are asked once but get no later phase, since they refused the finger; the
    // standard layer hears the begin and the end.
    EXPECT_EQ(m_log, (std::vector<std::string>{"tool:began", "low:began", "set:began", "set:ended"}));
}

TEST_F(InputTest, ClaimWithoutSwallowingLetsOthersHearTheTouchToo) {
    auto* sets = new SetProbe();
    sets->init();
    sets->autorelease();
    sets->log = &m_log;
    sets->setTouchEnabled(true);
    m_scene->addChild(sets);
    m_scene->addChild(Probe::make(&m_log, "watcher", 0, false));
    const int ids[] = {0, 1};
    const Vec2 pts[] = {Vec2(1, 1), Vec2(2, 2)};
    director()->handleTouchesBegin(ids, pts);
    // The targeted layer is asked once per finger, while the standard layer gets a single call
    // that holds both.
    EXPECT_EQ(m_log, (std::vector<std::string>{"watcher:began", "watcher:began", "set:began"}));
    EXPECT_EQ(sets->lastCount, 2u);
}

TEST_F(InputTest, HandlersAddedOrRemovedDuringADispatchTakeEffectAfterIt) {
    Probe* top = Probe::make(&m_log, "top", 0, false, false);
    Probe* below = Probe::make(&m_log, "below", 1, false, false);
    Probe* late = Probe::make(&m_log, "late", -5, false, false);
    // Keeps the layer alive until the callback adds it, because until then no parent holds it.
    RefPtr<Probe> keepLate(late);
    m_scene->addChild(top);
    m_scene->addChild(below);
    top->onBegan = [&] {
        // The removed layer is still called later in this dispatch, so the dispatcher has to keep
        // it alive until the end of it.
        below->removeFromParent(); // still asked in this dispatch
        m_scene->addChild(late);   // not asked until the next one
    };
    tap(0, 1, 1, 0);
    EXPECT_EQ(m_log, (std::vector<std::string>{"top:began", "below:began"}));
    m_log.clear();
    // Without this the second tap would run the callback again and add the same layer twice.
    top->onBegan = nullptr;
    tap(1, 1, 1, 0);
    // Both changes have taken effect: late now leads with priority -5, and below is no longer
    // asked.
    EXPECT_EQ(m_log, (std::vector<std::string>{"late:began", "top:began"}));
}

TEST_F(InputTest, SelfRemovingSwallowerBlocksTheTouchAndIsReleasedSafely) {
    m_scene->addChild(Probe::make(&m_log, "button", -128, true));
    // Same priority as the button but added later, so the pop-up is asked first.
    Probe* popup = Probe::make(&m_log, "popup", -128, true);
    m_scene->addChild(popup);
    popup->onBegan = [popup] { popup->removeFromParent(); };
    tap(0, 1, 1, 0);
    // The claimant is gone by now. Its lift must be dropped, not passed on to the button
    // underneath.
    tap(0, 1, 1, 2);
    // This may destroy the pop-up, so from here on the test reads only the log and the scene.
    AutoreleasePool::current().drain();
    // The pop-up's own touch is swallowed; the button never fires for it.
    EXPECT_EQ(m_log, (std::vector<std::string>{"popup:began"}));
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);
}

TEST_F(InputTest, ExitUnregistersAndBadIdsAreIgnored) {
    Probe* p = Probe::make(&m_log, "p", 0, true);
    m_scene->addChild(p);
    tap(0, 1, 1, 0);
    p->removeFromParent();
    tap(0, 1, 1, 2); // the claim went with the registration
    // The ids 11 and -1 are outside what the director accepts, so neither may reach the layer or
    // leave a touch behind.
    tap(11, 1, 1, 0);
    tap(-1, 1, 1, 0);
    tap(3, 1, 1, 1); // a move of a finger that never went down
    EXPECT_EQ(m_log, (std::vector<std::string>{"p:began"}));
}

TEST_F(InputTest, TouchesAreIgnoredWhileATransitionRuns) {
    RefPtr<Scene> next = Scene::create();
    next->addChild(Probe::make(&m_log, "next", 0, true));
    director()->replaceScene(TransitionScene::create(0.3f, next));
    frames(1);
    // An ASSERT, because the static_cast below is valid only if the running scene really is a
    // transition.
    ASSERT_TRUE(director()->getRunningScene()->isTransition());
    tap(0, 1, 1, 0);
    EXPECT_TRUE(m_log.empty());
    // Ended by hand instead of waiting out the 0.3 s. The frame after it puts the new scene in
    // place, and only then do touches get through.
    static_cast<TransitionScene*>(director()->getRunningScene())->finish();
    frames(1);
    tap(0, 1, 1, 0);
    EXPECT_EQ(m_log, (std::vector<std::string>{"next:began"}));
}

TEST_F(InputTest, BackAndMenuKeysReachEveryDelegateInRegistrationOrder) {
    auto make = [&](const char* name) {
        auto* k = new Keys();
        k->init();
        k->autorelease();
        k->log = &m_log;
        k->name = name;
        k->setKeypadEnabled(true);
        return k;
    };
    Keys* scene = make("scene");
    m_scene->addChild(scene);
    Keys* menu = make("menu");
    m_scene->addChild(menu);
    director()->handleKeyBack();
    director()->handleKeyMenu();
    // Leaving the scene also ends the registration, so the last back key reaches one layer only.
    menu->removeFromParent();
    director()->handleKeyBack();
    EXPECT_EQ(m_log, (std::vector<std::string>{"scene:back", "menu:back", "scene:menu", "menu:menu", "scene:back"}));
}

TEST_F(InputTest, ALeavingSceneHearsNoFurtherKeyOrTouchUntilTheChangeIsApplied) {
    auto* keys = new Keys();
    keys->init();
    keys->autorelease();
    keys->log = &m_log;
    keys->name = "scene";
    keys->setKeypadEnabled(true);
    auto* menuKeys = new Keys();
    menuKeys->init();
    menuKeys->autorelease();
    menuKeys->log = &m_log;
    menuKeys->name = "menu";
    menuKeys->setKeypadEnabled(true);
    Probe* held = Probe::make(&m_log, "held", 0, true);
    m_scene->addChild(keys);
    m_scene->addChild(menuKeys);
    m_scene->addChild(held);
    tap(3, 1, 1, 0); // a finger already down on the scene
    // Drops the began entry of the held finger, so the log below shows just what happens from the
    // back key on.
    m_log.clear();
    // The replacement is only requested here. Until a frame applies it, the old scene is still on
    // show and could hear more input.
    keys->onBack = [] { director()->replaceScene(Scene::create()); };

    director()->handleKeyBack();
    EXPECT_TRUE(director()->isSceneChangePending());
    director()->handleKeyBack();
    // A new finger during the wait is not delivered at all, and the move and lift of the held
    // finger add nothing after its cancel.
    tap(4, 1, 1, 0);
    tap(3, 2, 2, 1);
    tap(3, 2, 2, 2);
    // The first delegate asked to leave: the second never hears that key, and
    // the held finger lets go as a cancel instead of a lift.
    EXPECT_EQ(m_log, (std::vector<std::string>{"scene:back", "held:cancelled"}));
    frames(1);
    EXPECT_FALSE(director()->isSceneChangePending());
    // Withholding lasts only until the change is applied; if it stayed on, the next scene would be
    // deaf to touches and keys.
    EXPECT_FALSE(director()->getTouchDispatcher()->isWithholding());
    EXPECT_FALSE(director()->getKeypadDispatcher()->isWithholding());
}

TEST_F(InputTest, AccelerometerHasOneReceiverTheLatest) {
    auto make = [] {
        auto* s = new Shaker();
        s->init();
        s->autorelease();
        s->setAccelerometerEnabled(true);
        return s;
    };
    Shaker* first = make();
    Shaker* second = make();
    m_scene->addChild(first);
    // The layer added last takes over as the receiver, so the sample below reaches second and not
    // first.
    m_scene->addChild(second);
    director()->handleAcceleration(Acceleration{2.0, 0.0, -1.0, 0.0});
    EXPECT_EQ(first->samples, 0);
    EXPECT_EQ(second->samples, 1);
    EXPECT_DOUBLE_EQ(second->lastX, 2.0);
    first->removeFromParent(); // not the receiver: leaves the receiver alone
    director()->handleAcceleration(Acceleration{});
    EXPECT_EQ(second->samples, 2);
    second->setAccelerometerEnabled(false);
    director()->handleAcceleration(Acceleration{});
    // Switching off the current receiver does not bring an earlier one back, and the sample goes
    // unheard by second.
    EXPECT_EQ(second->samples, 2);
}
