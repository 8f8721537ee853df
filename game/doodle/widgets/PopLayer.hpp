#pragma once
// PopLayer: a modal layer with a dimming mask that takes every touch while it is on stage.

#include "engine/nodes/LayerColor.hpp"
#include "engine/core/scene/Layer.hpp"

namespace doodle {

/// Claims and swallows every touch at priority -128, so nothing behind it
/// (controls at priority 1, standard delegates) hears one; controls inside
/// it register later at the same priority and are asked first.
class PopLayer : public engine::Layer {
  public:
    /// Touch priority of the pop-up and of the controls inside it.
    static constexpr int kTouchPriority = -128;
    /// Mask opacity while shown (of 255).
    static constexpr std::uint8_t kMaskOpacity = 90;
    /// Seconds the mask takes to fade in or out.
    static constexpr float kFadeSeconds = 0.4f;

    /// Layer of `width` x `height` points, touch enabled, with a transparent black mask.
    virtual bool initWithWidthAndHeight(float width, float height);
    const char* className() const override { return "PopLayer"; }

    /// Dims the background (fading in 0.4 s when `animated`).
    virtual void show(bool animated);
    /// Clears the dimming (fading out 0.4 s when `animated`); with `remove`
    /// the layer then detaches itself with cleanup.
    virtual void hide(bool animated, bool remove);
    /// The content shown in the pop-up (a child), or null.
    virtual engine::Node* getSubNode() const { return m_subNode; }
    /// Replaces the content: the old one is detached, the new one centred
    /// (anchor (0.5, 0.5) as the pivot of its animations) at z-order 0.
    virtual void setSubNode(engine::Node* node);

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch*, engine::Event*) override {}
    void touchEnded(engine::Touch*, engine::Event*) override {}
    void touchCancelled(engine::Touch*, engine::Event*) override {}

    /// The dimming colour layer (a child at z-order -999).
    engine::LayerColor* getMaskLayer() const { return m_maskLayer; }
    /// Detaches the layer from its parent with cleanup.
    void hiddenAnimationDone();

  private:
    engine::LayerColor* m_maskLayer = nullptr; ///< child
    engine::Node* m_subNode = nullptr;         ///< child
};

} // namespace doodle
