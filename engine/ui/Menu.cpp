#include "engine/ui/Menu.hpp"

#include "engine/core/input/Touch.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/ui/MenuItem.hpp"

namespace engine {

Menu* Menu::create() { return create({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = createAndInit<Menu>();
    if (!menu) return nullptr;
    for (MenuItem* item : items) {
        if (item) menu->addChild(item);
    }
    return menu;
}

void Menu::addItem(MenuItem* item) {
    if (item) addChild(item);
}

bool Menu::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setContentSize(win);
    setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool Menu::isShownOnScreen() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Vec2 local = convertTouchToNodeSpace(touch);
    const auto& children = getChildren();
    // Topmost first: the last drawn item wins where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch, Event*) {
    if (!m_enabled || m_trackedItem || !isShownOnScreen()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_trackedItem = item;
    m_fingerOver = true;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch, Event*) {
    if (!m_trackedItem) return;
    const bool over = itemForTouch(touch) == m_trackedItem.get();
    if (over != m_fingerOver) {
        m_fingerOver = over;
        if (over) m_trackedItem->selected();
        else m_trackedItem->unselected();
    }
}

void Menu::touchEnded(Touch* touch, Event*) {
    if (!m_trackedItem) return;
    RefPtr<MenuItem> item(m_trackedItem);
    const bool over = itemForTouch(touch) == item.get();
    clearTracking();
    item->unselected();
    if (over) item->activate();
}

void Menu::touchCancelled(Touch*, Event*) {
    if (!m_trackedItem) return;
    RefPtr<MenuItem> item(m_trackedItem);
    clearTracking();
    item->unselected();
}

void Menu::onExit() {
    if (m_trackedItem) m_trackedItem->unselected();
    clearTracking();
    Layer::onExit();
}

void Menu::clearTracking() {
    m_trackedItem = nullptr;
    m_fingerOver = false;
}

} // namespace engine
