#include "game/doodle/topbar/DrawTopBarButton.hpp"

void DrawTopBarButton::setHighlighted(bool highlighted) {
    engine::Control::setHighlighted(highlighted);
    setSelected(isSelected());
}

void DrawTopBarButton::setSelected(bool selected) {
    setState(selected ? engine::ControlState::Selected : engine::ControlState::Normal);
    engine::ControlButton::setSelected(selected);
}
