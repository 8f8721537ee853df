#pragma once
// KeypadDispatcher: hands the back and menu keys to every registered delegate.

#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"

#include <vector>

namespace engine {

class KeypadDelegate;

/// Every registered delegate hears every key, in registration order (so a
/// scene registered before the menu it opens hears the key first). Changes
/// made while a key is being dispatched take effect when it ends. Delegates
/// that are Ref objects are retained while registered.
class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    /// Registers `delegate` (a second registration is ignored).
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    /// While withholding (the running scene is leaving) no delegate hears a
    /// key, not even the rest of the delegates of the key that asked to leave; false.
    void setWithholding(bool withholding) { m_withholding = withholding; }
    bool isWithholding() const { return m_withholding; }
    /// Host entry points.
    void dispatchKeyBack();
    void dispatchKeyMenu();

private:
    struct Entry {
        KeypadDelegate* delegate = nullptr;
        RefPtr<Ref> owner;
    };
    struct Change {
        bool add = false;
        Entry entry;
    };

    void dispatch(bool back);
    void apply(const Change& change);

    std::vector<Entry> m_delegates;
    std::vector<Change> m_pending;
    bool m_dispatching = false;
    bool m_withholding = false;
};

} // namespace engine
