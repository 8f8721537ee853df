#include "engine/core/input/KeypadDispatcher.hpp"

#include "engine/core/input/KeypadDelegate.hpp"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    Change c{true, Entry{delegate, dynamic_cast<Ref*>(delegate)}};
    if (m_dispatching) {
        m_pending.push_back(c);
    } else {
        apply(c);
    }
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    Change c{false, Entry{delegate, nullptr}};
    if (m_dispatching) {
        m_pending.push_back(c);
    } else {
        apply(c);
    }
}

void KeypadDispatcher::removeAllDelegates() {
    if (m_dispatching) {
        for (const Entry& e : m_delegates) m_pending.push_back(Change{false, Entry{e.delegate, nullptr}});
        return;
    }
    std::vector<Entry> old;
    old.swap(m_delegates);
    m_pending.clear();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it) {
        if (it->entry.delegate == delegate) return it->add;
    }
    return std::any_of(m_delegates.begin(), m_delegates.end(),
                       [delegate](const Entry& e) { return e.delegate == delegate; });
}

void KeypadDispatcher::dispatchKeyBack() { dispatch(true); }

void KeypadDispatcher::dispatchKeyMenu() { dispatch(false); }

void KeypadDispatcher::dispatch(bool back) {
    if (m_dispatching) return;
    m_dispatching = true;
    const std::vector<Entry> snapshot = m_delegates; // retains every owner for the walk
    for (const Entry& e : snapshot) {
        if (m_withholding) break;
        if (back) e.delegate->keyBackClicked();
        else e.delegate->keyMenuClicked();
    }
    m_dispatching = false;
    while (!m_pending.empty()) {
        std::vector<Change> changes;
        changes.swap(m_pending);
        for (const Change& c : changes) apply(c);
    }
}

void KeypadDispatcher::apply(const Change& change) {
    auto it = std::find_if(m_delegates.begin(), m_delegates.end(),
                           [&](const Entry& e) { return e.delegate == change.entry.delegate; });
    if (change.add) {
        if (it == m_delegates.end()) m_delegates.push_back(change.entry);
        return;
    }
    if (it == m_delegates.end()) return;
    Entry keep = *it; // released after the list is consistent
    m_delegates.erase(it);
}

} // namespace engine
