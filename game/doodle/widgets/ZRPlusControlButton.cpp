#include "game/doodle/widgets/ZRPlusControlButton.hpp"

namespace PlumoDraw {

void ZRPlusControlButton::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!isEnabled()) {
        setPushed(false);
        return;
    }
    ZRMenuControlButton::ccTouchEnded(touch, event);
}

} // namespace PlumoDraw
