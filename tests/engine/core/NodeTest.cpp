/*
 * Checks how scene-graph nodes order their children, map coordinates, enter and leave a running
 * scene, and live or die with their parents. Tests that need time or enter and exit calls first
 * make a scene run, then attach nodes to it and step the clock with frames(). A RefPtr holds a
 * node that must outlive a removal or its parent; other nodes are kept by the parent they are
 * added to.
 */
#include "CoreFixture.hpp"

#include "engine/core/actions/MoveBy.hpp"
#include "engine/core/actions/RepeatForever.hpp"
#include "engine/core/input/Touch.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/scene/Node.hpp"
#include "engine/core/schedule/Scheduler.hpp"

using namespace engine;
using coretest::CoreTest;

namespace {

class NodeTest : public CoreTest {};

struct Ticker : Node {
    int ticks = 0;
    void tick(float) { ++ticks; }
};

// Compares each axis with a tolerance, since rotation and scaling go through float arithmetic and
// seldom give exact values.
void expectNear(const Vec2& a, const Vec2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

} // namespace

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderMakesNewestArrival) {
    RefPtr<Node> parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, a, c}));
    // Setting an unchanged z still counts as a new arrival, so a moves behind c although both stay
    // at z = 1.
    a->setZOrder(1); // same z, but now the newest of the z = 1 group
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, c, a}));
    parent->reorderChild(b, 5);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, c, a, b}));
}

TEST_F(NodeTest, AnchorRotationAndScaleMapBetweenSpaces) {
    RefPtr<Node> root = Node::create();
    root->setPosition(100, 50);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    root->addChild(child);
    // The anchor (20, 10) lands on the position.
    expectNear(child->convertToWorldSpace(Vec2(20, 10)), Vec2(110, 60));
    // The local origin lies one anchor offset before the position: (10, 10) - (20, 10) = (-10, 0),
    // and the root at (100, 50) shifts that to (90, 50).
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(90, 50));
    // 90° clockwise: local +x points down the screen.
    child->setRotation(90);
    // (30, 10) is 10 to the right of the anchor. Turned clockwise that becomes 10 downwards from
    // the anchor's world point (110, 60), giving (110, 50).
    expectNear(child->convertToWorldSpace(Vec2(30, 10)), Vec2(110, 50));
    expectNear(child->convertToNodeSpace(Vec2(110, 50)), Vec2(30, 10));
    // A negative x scale mirrors around the anchor.
    child->setRotation(0);
    child->setScaleX(-2);
    // The offset of 10 from the anchor becomes 10 * -2 = -20, so x is 110 - 20 = 90.
    expectNear(child->convertToWorldSpace(Vec2(30, 10)), Vec2(90, 60));
    // The AR variant measures from the anchor instead of the lower-left corner: (30, 10) - (20,
    // 10) = (10, 0).
    expectNear(child->convertToNodeSpaceAR(Vec2(90, 60)), Vec2(10, 0));
    // The box is in the parent's space and keeps a positive width under a negative scale: 40 * 2 =
    // 80 wide around x = 10, so it starts at -30.
    const Rect box = child->boundingBox();
    EXPECT_NEAR(box.minX(), -30, 1e-3f);
    EXPECT_NEAR(box.size.width, 80, 1e-3f);
    EXPECT_NEAR(box.size.height, 20, 1e-3f);
}

TEST_F(NodeTest, IgnoringTheAnchorPutsTheOriginAtThePositionButKeepsItAsPivot) {
    RefPtr<Layer> layer = Layer::create(); // ignores its anchor (0.5, 0.5)
    layer->setContentSize(Size(100, 100));
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
    layer->setScale(0.5f); // shrinks around the centre (60, 70)
    // The origin is 50 from the centre on both axes; halved to 25, it lands on (60 - 25, 70 - 25).
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(35, 45));
    expectNear(layer->convertToWorldSpace(Vec2(50, 50)), Vec2(60, 70));
}

TEST_F(NodeTest, TouchConvertsIntoNodeSpace) {
    RefPtr<Node> node = Node::create();
    node->setPosition(100, 100);
    node->setScale(2);
    RefPtr<Touch> touch(new Touch());
    // The RefPtr has taken its own reference, so the one that came with new is given back and the
    // RefPtr is the sole owner.
    touch->release();
    touch->setTouchInfo(0, Vec2(120, 140));
    // Undoes position, then scale: (120 - 100) / 2 = 10 and (140 - 100) / 2 = 20.
    expectNear(node->convertTouchToNodeSpace(touch), Vec2(10, 20));
    // The view's y runs down from the top while the stored point's y runs up, hence the
    // subtraction from the window height.
    EXPECT_FLOAT_EQ(touch->getLocationInView().y, director()->getWinSize().height - 140);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndTimersWithoutCleanupOnlyPauses) {
    Scene* scene = Scene::create();
    runScene(scene);
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup ? "cleanup" : "no cleanup");
        // This reference keeps the node alive once the scene lets go of it, so its counters can
        // still be read and it can be added again.
        RefPtr<Ticker> node(new Ticker());
        node->release();
        Node* grandchild = Node::create();
        node->addChild(grandchild);
        scene->addChild(node);
        node->schedule(&Ticker::tick);
        // The action sits one level below the removed node, which shows that cleanup and pausing
        // reach descendants too.
        grandchild->runAction(RepeatForever::create(MoveBy::create(1, Vec2(60, 0))));
        frames(3);
        EXPECT_EQ(node->ticks, 3);
        node->removeFromParentAndCleanup(cleanup);
        frames(3);
        EXPECT_EQ(node->ticks, 3);
        EXPECT_EQ(grandchild->numberOfRunningActions(), cleanup ? 0u : 1u);
        // Re-adding resumes what was only paused.
        const float x = grandchild->getPositionX();
        scene->addChild(node);
        frames(2);
        // After cleanup the timer is gone and the count stays at 3; a merely paused timer adds the
        // two new frames, 3 + 2 = 5.
        EXPECT_EQ(node->ticks, cleanup ? 3 : 5);
        EXPECT_EQ(grandchild->getPositionX() > x, !cleanup);
        node->removeFromParent();
    }
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtreeInOrder) {
    // Each entry is noted when the call arrives, before it reaches the children.
    std::vector<std::string> journal;
    using J = coretest::Journaled<Node>;
    auto make = [&](const char* name) {
        J* n = new J();
        n->autorelease();
        // Journal and name are set before the node joins a tree, so that its first entry is
        // already recorded under the right name.
        n->journal = &journal;
        n->name = name;
        return n;
    };
    Scene* scene = Scene::create();
    runScene(scene);
    J* parent = make("p");
    parent->addChild(make("c"));
    scene->addChild(parent);
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    parent->removeFromParent();
    // The pool still holds the references from make(). Draining it here destroys both nodes while
    // the local journal they write to exists, and yields the two "destroyed" entries.
    AutoreleasePool::current().drain();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:enter", "c:enter", "p:enterDone", "c:enterDone", "p:exitStart",
                                                  "c:exitStart", "p:exit", "c:exit", "p:cleanup", "c:cleanup",
                                                  "p:destroyed", "c:destroyed"}));
}

TEST_F(NodeTest, ChildOutlivingItsParentIsDetachedAndCanBeReparented) {
    // The carried patient node outlives the scene that held it.
    RefPtr<Node> carried = Node::create();
    {
        RefPtr<Node> oldParent = Node::create();
        oldParent->addChild(carried);
    }
    // create() leaves a reference in the pool, so the old parent dies here and not at the end of
    // the block above. Its child must then report no parent instead of a dangling one.
    AutoreleasePool::current().drain();
    EXPECT_EQ(carried->getParent(), nullptr);
    RefPtr<Node> newParent = Node::create();
    newParent->addChild(carried, 5);
    EXPECT_EQ(carried->getParent(), newParent.get());
}

TEST_F(NodeTest, BadHierarchyCallsAreIgnored) {
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // A programming mistake: debug builds stop and say so, release builds refuse it and carry on.
    EXPECT_DEBUG_DEATH(b->addChild(child), "already has a parent; call removeFromParent");
    a->addChild(nullptr);
    a->addChild(a.get());
    b->removeChild(child); // not b's child
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}
