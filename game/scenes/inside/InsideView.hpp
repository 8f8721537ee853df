#pragma once
// InsideView: the lens and the two view masks that the joystick moves over the inside view.

#include "engine/base/Vec2.hpp"
#include "game/scenes/inside/LoopSound.hpp"

namespace engine {
class Layer;
class Node;
class Sprite;
} // namespace engine

class TouchableSprite;
class TouchableSpriteDelegate;

namespace inside {

/// The knob moves within a circle on the joystick base (a move leaving it is
/// ignored); while it is pushed past half its travel the lens and both masks
/// move 3 points a frame along that axis, clear of the top strip. The
/// knob's machine sound repeats on a keyed timer of `owner` (the scene layer).
class InsideView {
  public:
    explicit InsideView(engine::Node& owner) : m_owner(owner) {}

    /// The opaque view mask in the tool layer, under the tools.
    void createViewMask(engine::Layer* toolLayer);
    /// The see-through mask copy and the lens, in the scene layer `view`.
    void createLens(engine::Node* view);
    /// Joystick base in the top layer with the knob (dragged with `delegate`) at its centre.
    void createJoystick(engine::Layer* topLayer, TouchableSpriteDelegate* delegate);
    /// false hides the joystick base (and its knob), true shows it again.
    void showJoystick(bool show);

    bool isKnob(const TouchableSprite* sprite) const { return sprite && sprite == m_knob; }
    /// The knob is grabbed: its machine sound loops.
    void grabKnob();
    /// The knob is moved: it stays inside its circle.
    void limitKnob();
    /// The knob is let go: sound off, back to the centre in 0.3 s.
    void releaseKnob();
    /// One frame of the view following the knob.
    void moveLens();
    /// The knob's travel radius in world points.
    float knobRadius() const;

    engine::Sprite* lens() const { return m_lens; }
    engine::Sprite* viewMask() const { return m_viewMask; }
    engine::Sprite* viewMaskCopy() const { return m_viewMaskCopy; }
    engine::Sprite* joystickBase() const { return m_joystickBase; }
    TouchableSprite* joystickKnob() const { return m_knob; }
    engine::Vec2 lastKnobPosition() const { return m_lastKnobPosition; }
    /// The id of the knob's last machine sound.
    unsigned soundId() const { return m_sound.id(); }

  private:
    engine::Vec2 baseCentreInWorld() const;

    engine::Node& m_owner;
    LoopSound m_sound;
    engine::Node* m_view = nullptr;
    engine::Layer* m_toolLayer = nullptr;
    engine::Sprite* m_viewMask = nullptr;     ///< in the tool layer, opaque
    engine::Sprite* m_viewMaskCopy = nullptr; ///< in the scene layer, opacity 75
    engine::Sprite* m_lens = nullptr;
    engine::Sprite* m_joystickBase = nullptr;
    TouchableSprite* m_knob = nullptr;
    engine::Vec2 m_lastKnobPosition; ///< world points
};

} // namespace inside
