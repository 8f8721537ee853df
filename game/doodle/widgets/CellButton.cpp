/*
 * Checks the enabled state at touch end, before the normal PopupButton handling can run.
 */
#include "game/doodle/widgets/CellButton.hpp"

namespace doodle {

void CellButton::touchEnded(engine::Touch* touch, engine::Event* event) {
    if (!isEnabled()) {
        setPushed(false);
        return;
    }
    PopupButton::touchEnded(touch, event);
}

} // namespace doodle
