#pragma once
// Menu: a layer of MenuItems that takes single touches and activates the item tapped.

#include "engine/base/RefPtr.hpp"
#include "engine/core/scene/Layer.hpp"

#include <initializer_list>

namespace engine {

class MenuItem;

/// Targeted touch handler at priority kMenuHandlerPriority (-128) that
/// swallows the touches it claims. A touch is claimed when it goes down on a
/// visible, enabled item (and the menu and all its ancestors are visible);
/// the item shows its pressed look while the finger is over it and is
/// activated when the finger lifts over that same item. Sliding onto another
/// item and lifting there chooses nothing. Like every layer it ignores its
/// anchor for positioning; a new menu sits at the window centre.
class Menu : public Layer {
public:
    /// Priority of menus (and of the pop-ups that must beat them).
    static constexpr int kMenuHandlerPriority = -128;

    static Menu* create();
    /// A menu holding `items` (nulls are skipped).
    static Menu* create(std::initializer_list<MenuItem*> items);
    bool init() override;
    const char* className() const override { return "Menu"; }

    /// Adds an item; items are ordinary children.
    void addItem(MenuItem* item);
    /// Whether the menu reacts to touches at all; true.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// The item under the finger right now, or null.
    MenuItem* getSelectedItem() const { return m_fingerOver ? m_trackedItem.get() : nullptr; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

protected:
    /// The enabled, visible item whose box holds the touch, or null.
    MenuItem* itemForTouch(Touch* touch) const;

private:
    bool isShownOnScreen() const;
    void clearTracking();

    bool m_enabled = true;
    RefPtr<MenuItem> m_trackedItem; ///< the item the touch went down on, kept even if removed meanwhile
    bool m_fingerOver = false;      ///< whether the finger is over the tracked item
};

} // namespace engine
