#pragma once
// Spawn: runs actions at the same time.

#include "engine/core/actions/ActionInterval.hpp"
#include "engine/base/RefPtr.hpp"

#include <initializer_list>
#include <vector>

namespace engine {

/// Starts all its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    /// Null entries are skipped; null if none remain.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* createWithArray(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<char> m_finished;
};

} // namespace engine
