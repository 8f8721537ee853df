#pragma once
// DropDownPopLayer: the pop-up whose content drops in from above the top edge and slides back up.

#include "game/doodle/support/Listener.hpp"
#include "game/doodle/widgets/PopLayer.hpp"

namespace doodle {

/// Its content waits just above the top edge; `show` drops it to the centre
/// in 0.4 s with a small bounce and squash, `hide` tells the will-hide
/// target first and slides it back up while the mask fades.
class DropDownPopLayer : public PopLayer {
  public:
    /// A drop-down pop-up of `width` x `height` points, or null.
    static DropDownPopLayer* create(float width, float height);
    const char* className() const override { return "DropDownPopLayer"; }

    /// `callback` of `target` hears (with this layer as sender) that a hide starts.
    void setWillHideTarget(engine::Ref* target, engine::MenuCallback callback) { m_willHide = {target, callback}; }

    void show(bool animated) override;
    void hide(bool animated, bool remove) override;
    void setSubNode(engine::Node* node) override;

  private:
    void dropIn(engine::Node* node, const engine::Vec2& target);

    Listener m_willHide;
};

} // namespace doodle
