#include "game/doodle/menus/MenuTitle.hpp"

#include "game/doodle/support/LayoutScale.hpp"

namespace doodle {

Sticker* makeMenuTitle(const std::string& text, engine::LabelTTF** label) {
    const float s = LayoutScale::s_scale;
    engine::LabelTTF* title = engine::LabelTTF::create(text, "ChalkboardSE-Bold", 22 * s);
    if (!title)
        return nullptr;
    title->setColor(engine::Color3B(255, 255, 255));
    if (label)
        *label = title;
    return Sticker::create(title, 3 * s, engine::Color4F(0.42f, 0.15f, 0.04f, 1.0f), engine::Size(3 * s, -3 * s),
                             engine::Color4F(0, 0, 0, 0.2f));
}

} // namespace doodle
