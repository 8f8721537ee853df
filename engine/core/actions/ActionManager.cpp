#include "engine/core/actions/ActionManager.hpp"

#include "engine/core/actions/Action.hpp"
#include "engine/base/Log.hpp"
#include "engine/core/scene/Node.hpp"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ACTIONS", "addAction: null action or target ignored");
        return;
    }
    for (const auto& record : m_records) {
        for (const Entry& e : record->actions) {
            if (e.action.get() == action && !e.removed) {
                log("ACTIONS", "addAction: action is already running; create a new one");
                return;
            }
        }
    }
    Record* record = find(target);
    if (!record) {
        m_records.push_back(std::make_unique<Record>());
        record = m_records.back().get();
        record->target = target;
        record->paused = paused;
    }
    RefPtr<Action> keep(action);
    record->actions.push_back(Entry{keep, false, m_updating});
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    for (std::size_t r = 0; r < m_records.size(); ++r) {
        for (std::size_t i = 0; i < m_records[r]->actions.size(); ++i) removeEntry(*m_records[r], i, true);
    }
    if (!m_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (Record* record = find(target)) {
        for (std::size_t i = 0; i < record->actions.size(); ++i) removeEntry(*record, i, true);
    }
    if (!m_updating) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (std::size_t r = 0; r < m_records.size(); ++r) {
        Record& record = *m_records[r];
        for (std::size_t i = 0; i < record.actions.size(); ++i) {
            if (record.actions[i].action.get() == action && !record.actions[i].removed) {
                removeEntry(record, i, true);
                if (!m_updating) compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Record* record = find(target);
    if (!record) return;
    for (std::size_t i = 0; i < record->actions.size(); ++i) {
        if (!record->actions[i].removed && record->actions[i].action->getTag() == tag) {
            removeEntry(*record, i, true);
            break;
        }
    }
    if (!m_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Record* record = find(target);
    if (!record) return nullptr;
    for (const Entry& e : record->actions) {
        if (!e.removed && e.action->getTag() == tag) return e.action.get();
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Record* record = find(target);
    if (!record) return 0;
    return static_cast<unsigned>(std::count_if(record->actions.begin(), record->actions.end(),
                                               [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (Record* record = find(target)) record->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Record* record = find(target)) record->paused = false;
}

void ActionManager::forgetTarget(const Node* target) {
    Record* record = find(target);
    if (!record) return;
    for (std::size_t i = 0; i < record->actions.size(); ++i) removeEntry(*record, i, false);
    record->target = nullptr;
    if (!m_updating) compact();
}

void ActionManager::update(float dt) {
    if (m_updating) return;
    m_updating = true;
    // Records are never erased during the walk and are heap-stable, so
    // callbacks may add targets (appended, first stepped next frame).
    for (std::size_t r = 0; r < m_records.size(); ++r) stepTarget(r, dt);
    m_updating = false;
    compact();
}

void ActionManager::stepTarget(std::size_t recordIndex, float dt) {
    Record* record = m_records[recordIndex].get();
    if (record->paused || !record->target) return;
    RefPtr<Node> keepTarget(record->target);
    for (std::size_t i = 0; i < record->actions.size(); ++i) {
        if (record->paused) break;
        if (record->actions[i].removed || record->actions[i].fresh) continue;
        RefPtr<Action> action = record->actions[i].action;
        action->step(dt);
        // step() may have run callbacks that grew the list: index again.
        if (!record->actions[i].removed && action->isDone()) removeEntry(*record, i, true);
    }
}

ActionManager::Record* ActionManager::find(const Node* target) {
    for (const auto& record : m_records) {
        if (record->target == target && target) return record.get();
    }
    return nullptr;
}

const ActionManager::Record* ActionManager::find(const Node* target) const {
    for (const auto& record : m_records) {
        if (record->target == target && target) return record.get();
    }
    return nullptr;
}

void ActionManager::removeEntry(Record& record, std::size_t index, bool callStop) {
    Entry& entry = record.actions[index];
    if (entry.removed) return;
    entry.removed = true;
    if (!callStop) return;
    RefPtr<Action> keep = entry.action;
    if (keep->getTarget()) keep->stop();
}

void ActionManager::compact() {
    // Releasing an action may destroy what it holds (a callback's target node,
    // whose destructor calls back into this manager), so the references are
    // moved out first and dropped only once the containers are consistent.
    std::vector<RefPtr<Action>> graveyard;
    for (const auto& record : m_records) {
        for (Entry& e : record->actions) {
            if (e.removed) graveyard.push_back(std::move(e.action));
            e.fresh = false;
        }
        std::erase_if(record->actions, [](const Entry& e) { return e.removed; });
    }
    std::erase_if(m_records, [](const std::unique_ptr<Record>& r) { return r->actions.empty() || !r->target; });
}

} // namespace engine
