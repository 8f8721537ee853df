#pragma once
// DrawTopBarButton: a top bar tool button whose look depends only on whether it is selected.

#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/ui/ControlButton.hpp"

/// Has a normal and a selected background; pressing it never changes its look.
class DrawTopBarButton : public engine::ControlButton {
  public:
    /// A button without backgrounds at the engine's default priority, or null.
    static DrawTopBarButton* create() { return engine::createAndInit<DrawTopBarButton>(); }
    const char* className() const override { return "DrawTopBarButton"; }

    /// The control's plain highlight change, then the selected look put back.
    void setHighlighted(bool highlighted) override;
    /// State Selected (true) or Normal (false), then the engine's selected flag.
    void setSelected(bool selected) override;
};
