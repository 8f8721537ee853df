#pragma once
// MenuItemImage: a menu item made from picture files.

#include "engine/ui/MenuItemSprite.hpp"

#include <string>

namespace engine {

/// MenuItemSprite whose images are sprites of picture files.
class MenuItemImage : public MenuItemSprite {
public:
    /// Null when the normal picture cannot be loaded; a missing selected or
    /// disabled picture (or an empty name) falls back to the normal one.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, MenuCallback selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 MenuCallback selector) {
        return create(normal, selected, "", target, selector);
    }
    const char* className() const override { return "MenuItemImage"; }
};

} // namespace engine
