#pragma once
// MenuItemSprite: a menu item shown by a normal, a selected and a disabled picture node.

#include "engine/ui/MenuItem.hpp"

namespace engine {

/// Shows one of its three image nodes (children) by state: disabled when
/// disabled, selected while pressed, normal otherwise; a missing selected or
/// disabled image falls back to the normal one. The item's size is the
/// normal image's size. Images can be swapped at run time.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  MenuCallback selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, MenuCallback selector) {
        return create(normal, selected, nullptr, target, selector);
    }
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                              MenuCallback selector);
    const char* className() const override { return "MenuItemSprite"; }

    /// Replaces the normal picture (the old node is removed); null is ignored.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selected; }
    Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node*& slot, Node* image, int z);
    void updateImagesVisibility();

    Node* m_normal = nullptr;   ///< child
    Node* m_selected = nullptr; ///< child or null
    Node* m_disabled = nullptr; ///< child or null
};

} // namespace engine
