/*
 * Checks weak pointers to reference counted objects: they read the object while it lives, read
 * null once it is destroyed, and add nothing to its count. The targets are created with a count of
 * one and released by hand, so each test decides exactly when the object dies. The last part
 * covers a watched object that has no Ref base, which asserts in debug builds and reads null when
 * NDEBUG is set.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/WeakPtr.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual int heard() = 0;
};

// A Ref that is also reached through an interface, like a scene acting as a delegate.
struct Target : Ref, Listener {
    int heard() override { return 7; }
};

struct PlainListener : Listener {
    int heard() override { return 1; }
};

// The caller owns the one reference that comes with creation and must release it.
Target* newTarget() { return new Target(); }

} // namespace

TEST(WeakPtr, ReadsTheObjectWhileItLivesAndNullOnceItIsDestroyed) {
    Target* target = newTarget();
    WeakPtr<Target> direct(target);
    // Listener does not derive from Ref, so the weak pointer has to find the Ref part of the
    // object from an interface pointer.
    WeakPtr<Listener> throughInterface(static_cast<Listener*>(target));
    WeakPtr<Listener> copy = throughInterface;
    EXPECT_EQ(direct.get(), target);
    EXPECT_EQ(throughInterface->heard(), 7);
    EXPECT_EQ(target->referenceCount(), 1u) << "watching never retains";
    EXPECT_FALSE(direct.expired());

    target->release();
    EXPECT_EQ(direct.get(), nullptr);
    EXPECT_EQ(throughInterface.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_TRUE(copy.expired());
    EXPECT_FALSE(copy);
}

TEST(WeakPtr, OutlivesOrPrecedesItsObjectInAnyOrderWithoutLeaksOrDoubleFrees) {
    const auto before = Ref::liveObjectCount();
    // Watchers dropped before the object, after it, reassigned, moved: the
    // sanitizer build turns any slip in the shared watch into a failure.
    {
        RefPtr<Target> owner(newTarget());
        // Drops the creation reference and leaves owner with the only one, so owner.reset() below
        // really destroys the target.
        owner->release();
        auto early = std::make_unique<WeakPtr<Target>>(owner.get());
        WeakPtr<Target> late(owner.get());
        WeakPtr<Target> moved(std::move(late));
        EXPECT_EQ(late.get(), nullptr);
        early.reset();
        owner.reset();
        EXPECT_EQ(moved.get(), nullptr);
        Target* other = newTarget();
        moved = other;
        EXPECT_EQ(moved.get(), other);
        moved = moved; // self-assignment keeps watching
        EXPECT_EQ(moved.get(), other);
        other->release();
        EXPECT_EQ(moved.get(), nullptr);
    }
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(WeakPtr, NullAndResetReadNullWithoutHavingExpired) {
    WeakPtr<Target> none;
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_FALSE(none.expired());
    Target* target = newTarget();
    none.reset(target);
    // Clearing by hand ends the watch, which is not the same as the object dying, so expired()
    // stays false.
    none.reset();
    EXPECT_FALSE(none.expired());
    target->release();
}

#ifdef NDEBUG
TEST(WeakPtr, AnObjectThatIsNoRefCannotBeWatchedAndReadsNull) {
    PlainListener plain;
    WeakPtr<Listener> weak(&plain);
    EXPECT_EQ(weak.get(), nullptr);
}
#else
TEST(WeakPtrDeathTest, WatchingAnObjectThatIsNoRefAssertsWithTheFix) {
    PlainListener plain;
    // The statement runs in a child process, and its error output must match this text.
    EXPECT_DEATH({ WeakPtr<Listener> weak(&plain); }, "derive the target from engine::Ref");
}
#endif
