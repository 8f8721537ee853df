#include "game/doodle/menus/MenuTitle.hpp"

#include "game/doodle/support/WBConstant.hpp"

namespace PlumoDraw {

ZRSticker* makeMenuTitle(const std::string& text, engine::LabelTTF** label) {
    const float s = WBConstant::s_scale;
    engine::LabelTTF* title = engine::LabelTTF::create(text, "ChalkboardSE-Bold", 22 * s);
    if (!title)
        return nullptr;
    title->setColor(engine::Color3B(255, 255, 255));
    if (label)
        *label = title;
    return ZRSticker::create(title, 3 * s, engine::Color4F(0.42f, 0.15f, 0.04f, 1.0f), engine::Size(3 * s, -3 * s),
                             engine::Color4F(0, 0, 0, 0.2f));
}

} // namespace PlumoDraw
