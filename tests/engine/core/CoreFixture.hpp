#pragma once
// Shared fixture: a fresh director on the fixed 1/60 s clock, and a leak check.

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coretest {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AutoreleasePool::current().drain();
        m_liveBefore = engine::Ref::liveObjectCount();
        // The engine has no design width of its own; these tests use the game's.
        director()->setDesignWidth(320.0f);
        director()->setFrameSize(480.0f, 800.0f);
        director()->setAnimationInterval(1.0 / 60.0);
        director()->setFixedClock(true);
    }
    void TearDown() override {
        director()->end();
        director()->setDrawHook(nullptr);
        engine::AutoreleasePool::current().drain();
        EXPECT_EQ(engine::Ref::liveObjectCount(), m_liveBefore) << "objects leaked by the test";
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    /// Runs `scene` as the running scene (applied by one frame).
    static void runScene(engine::Scene* scene) {
        director()->runWithScene(scene);
        frames(1);
    }
    // Sends one finger as a batch of one. Phase 0 is begin, 1 move, 2 end, and other values
    // cancel.
    static void tap(int id, float x, float y, int phase) {
        const int ids[] = {id};
        const engine::Vec2 pts[] = {engine::Vec2(x, y)};
        switch (phase) {
        case 0: director()->handleTouchesBegin(ids, pts); break;
        case 1: director()->handleTouchesMove(ids, pts); break;
        case 2: director()->handleTouchesEnd(ids, pts); break;
        default: director()->handleTouchesCancel(ids, pts); break;
        }
    }

private:
    std::int64_t m_liveBefore = 0;
};

/// Records lifecycle calls of named nodes into a shared journal.
template <typename Base>
class Journaled : public Base {
public:
    // May be null, which records nothing. The vector must outlive the node, because the destructor
    // writes to it too.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void onEnter() override { note("enter"); Base::onEnter(); }
    void onEnterTransitionDidFinish() override { note("enterDone"); Base::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { note("exitStart"); Base::onExitTransitionDidStart(); }
    void onExit() override { note("exit"); Base::onExit(); }
    void cleanup() override { note("cleanup"); Base::cleanup(); }
    ~Journaled() override { note("destroyed"); }

private:
    void note(const char* what) {
        if (journal) journal->push_back(name + ":" + what);
    }
};

} // namespace coretest
