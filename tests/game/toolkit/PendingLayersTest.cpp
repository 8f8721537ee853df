// The held-layers hand-off: layers survive the autorelease drain until scene() adds them, in order and at their z.

#include "GameTestSupport.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/scene/Scene.hpp"
#include "game/toolkit/PendingLayers.hpp"

namespace {

class PendingLayersTest : public gametest::GameTest {};

TEST_F(PendingLayersTest, HeldLayersOutliveTheDrainAndGoToTheSceneInOrder) {
    PendingLayers pending;
    engine::Layer* back = engine::Layer::create();
    engine::Layer* front = engine::Layer::create();
    pending.hold(back, 4);
    pending.hold(nullptr, 9); // a layer that could not be made is skipped
    pending.hold(front, 1);
    // A frame ends between init() and the scene's adding (the pool drains).
    engine::AutoreleasePool::current().drain();
    ASSERT_EQ(back->referenceCount(), 1u);
    ASSERT_EQ(front->referenceCount(), 1u);

    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    pending.addTo(scene.get());
    EXPECT_TRUE(pending.empty());
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(back->getParent(), scene.get());
    EXPECT_EQ(back->getZOrder(), 4);
    EXPECT_EQ(front->getZOrder(), 1);
    EXPECT_EQ(back->referenceCount(), 1u) << "the scene owns them now, alone";
    EXPECT_EQ(front->referenceCount(), 1u);
}

} // namespace
