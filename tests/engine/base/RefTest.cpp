/*
 * Tests reference counting together with the autorelease pool that holds newly created objects. A
 * creation helper runs an initialiser and returns an object the pool owns, or null; draining the
 * pool gives up its references, and whatever no RefPtr holds is destroyed. Destruction is observed
 * through a static counter on a small test type, since the object itself can no longer be asked.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Probe : Ref {
    static int s_destroyed;
    RefPtr<Probe> child;
    bool init(bool ok = true) { return ok; }
    // Succeeds for 42 only, so a test can pick success or failure through the argument.
    bool initWithAnswer(int answer) { return answer == 42; }
    ~Probe() override { ++s_destroyed; }
};
int Probe::s_destroyed = 0;

class RefTest : public ::testing::Test {
protected:
    // The counter is static and would otherwise carry over from one test to the next. Draining in
    // TearDown likewise keeps leftover objects from dying during a later test.
    void SetUp() override { Probe::s_destroyed = 0; }
    void TearDown() override { AutoreleasePool::current().drain(); }
};

} // namespace

TEST_F(RefTest, CreatedObjectLivesUntilThePoolDrains) {
    Probe* p = createAndInit<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(AutoreleasePool::current().contains(p));
    AutoreleasePool::current().drain();
    EXPECT_EQ(Probe::s_destroyed, 1);
}

TEST_F(RefTest, FailedInitDestroysAndReturnsNull) {
    // Compared with a baseline and not with zero, since other counted objects may be alive in this
    // process.
    const auto before = Ref::liveObjectCount();
    EXPECT_EQ(createAndInit<Probe>(false), nullptr);
    EXPECT_EQ(Probe::s_destroyed, 1);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(RefTest, NamedInitialiserDecidesBetweenAutoreleasedObjectAndNull) {
    Probe* ok = createWith<Probe>(&Probe::initWithAnswer, 42);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(AutoreleasePool::current().contains(ok));
    EXPECT_EQ(createWith<Probe>(&Probe::initWithAnswer, 7), nullptr);
    // Only the object whose initialiser refused 7 is gone; the first one still waits in the pool.
    EXPECT_EQ(Probe::s_destroyed, 1);
}

TEST_F(RefTest, RefPtrKeepsAnAutoreleasedObjectAcrossDrains) {
    RefPtr<Probe> held = createAndInit<Probe>();
    AutoreleasePool::current().drain();
    EXPECT_EQ(Probe::s_destroyed, 0);
    // The drain dropped the pool's reference, which leaves the one belonging to held.
    EXPECT_EQ(held->referenceCount(), 1u);
    held.reset();
    EXPECT_EQ(Probe::s_destroyed, 1);
}

TEST_F(RefTest, ResettingToAnObjectOwnedOnlyByTheOldOneIsSafe) {
    // parent owns child; the field moves from parent to child, which the old
    // value alone keeps alive: the new value must be retained before the old
    // one is released.
    RefPtr<Probe> field = createAndInit<Probe>();
    field->child = createAndInit<Probe>();
    // From here field alone owns the parent and the parent alone owns the child.
    AutoreleasePool::current().drain();
    // A raw pointer adds no reference, so it does not help to keep the child alive during the
    // assignment.
    Probe* child = field->child.get();
    field = child;
    // Only the parent was destroyed; the child went from two owners back to one.
    EXPECT_EQ(Probe::s_destroyed, 1);
    EXPECT_EQ(field.get(), child);
    EXPECT_EQ(child->referenceCount(), 1u);
}

TEST_F(RefTest, ObjectsAutoreleasedWhileDrainingAreReleasedToo) {
    // Its destructor puts a new object into the pool while the pool is being drained, so one drain
    // has to continue until nothing is left.
    struct Chain : Ref {
        ~Chain() override {
            Probe* late = createAndInit<Probe>();
            (void)late;
        }
    };
    (new Chain())->autorelease();
    AutoreleasePool::current().drain();
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
    // Chain is not a Probe, so the count of 1 is the late object alone.
    EXPECT_EQ(Probe::s_destroyed, 1);
}
