#pragma once
// Sequence: runs actions one after another.

#include "engine/core/actions/ActionInterval.hpp"
#include "engine/base/RefPtr.hpp"

#include <initializer_list>
#include <vector>

namespace engine {

/// Runs its actions in order; each is started when the previous one ends,
/// within the same frame when a frame covers both (instant actions such as
/// CallFunc run at their exact place). If a callback stops the sequence, the
/// remaining actions do not run.
class Sequence : public ActionInterval {
public:
    /// Null entries are skipped (so a trailing nullptr is harmless); null if none remain.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* createWithArray(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<double> m_starts; ///< start time of each action, seconds
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
