#include "game/doodle/widgets/ZRPlusControlButton.hpp"

namespace PlumoDraw {

void ZRPlusControlButton::touchEnded(engine::Touch* touch, engine::Event* event) {
    if (!isEnabled()) {
        setPushed(false);
        return;
    }
    ZRMenuControlButton::touchEnded(touch, event);
}

} // namespace PlumoDraw
