#pragma once
// InsideBugs: the four bugs of the inside view, their laps round the view's middle and their deaths.

#include "engine/base/Vec2.hpp"
#include "game/scenes/inside/InsideContent.hpp"

namespace engine {
class FiniteTimeAction;
class Node;
} // namespace engine

class BugSprite;

namespace inside {

/// Each bug circles in laps of eight 45-degree steps, a new random radius
/// every lap, until a tool kills it: it is listed as dying, runs its death and
/// then leaves the lists and the content node. The lap's closing callback
/// is kept alive by `owner` (the scene layer).
class InsideBugs {
  public:
    InsideBugs(engine::Node& owner, InsideContent& content) : m_owner(owner), m_content(content) {}

    /// The four bugs of a new content node, each on its first lap.
    void initBugs();
    /// The saved bugs by tag, each restarted with initBugsFormSave().
    void relist();
    /// One lap of eight 45-degree steps round `centre` (content layer space), or
    /// null for a bug of unknown kind or mirroring. A negative `radius` draws one
    /// from minRadius..maxRadius - 1.
    engine::FiniteTimeAction* createBugLap(BugSprite* bug, const engine::Vec2& centre, int radius, int maxRadius,
                                           int minRadius) const;
    /// End of a lap: the next lap on a fresh random radius.
    void lapDone(engine::Node* bug);
    /// A bug found in saved content: a fresh radius at its start angle, animation and laps again.
    void initBugsFormSave(BugSprite* bug);

    /// Live bugs a tool may still kill (listed and not dying).
    bool isKillable(const engine::Sprite* bug) const;
    /// The bug's death has begun.
    void markDying(engine::Sprite* bug) { m_dyingList.emplace_back(bug); }
    /// The bug's death has ended: off both lists and out of the content node.
    void died(engine::Node* bug);
    /// Leaving: a death cut short still takes its bug out of the content.
    void commitRemovals();

    const SpriteList& bugList() const { return m_bugList; }
    const SpriteList& dyingList() const { return m_dyingList; }

  private:
    void runLaps(BugSprite* bug, engine::FiniteTimeAction* lap);

    engine::Node& m_owner;
    InsideContent& m_content;
    SpriteList m_bugList;
    SpriteList m_dyingList;
};

} // namespace inside
