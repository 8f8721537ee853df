#pragma once
// PromotionBadge: the promotion badge, nine letter pictures on an arc that pulse in a wave.

#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Node.hpp"

#include <vector>

/// The word runs left to right over the top of a circle centred on the node
/// (or in a straight row when the radius is 0), each letter upright along its
/// radius. Letter j pops up at start delay + 0.1·j s and pulses again every
/// start delay + 1.1 s.
class PromotionBadge : public engine::Node {
  public:
    /// Number of letter pictures, "Velto/1.png" .. "Velto/9.png".
    static constexpr int kLetterCount = 9;
    /// Share of each letter's width that it takes on the arc.
    static constexpr float kLetterSpacing = 0.8f;

    /// A badge of `radius` points (0: straight row) whose wave starts after
    /// `startDelay` seconds (autoreleased), or null when a letter picture is missing.
    static PromotionBadge* create(float radius, float startDelay);
    /// Does nothing; true.
    bool init() override { return engine::Node::init(); }
    const char* className() const override { return "PromotionBadge"; }

    /// Points; 0 means a straight row.
    virtual float getRadius() const { return m_radius; }
    virtual void setRadius(float radius) { m_radius = radius; }
    /// Seconds before the first letter pops up.
    virtual float getAnimStartDelay() const { return m_animStartDelay; }
    virtual void setAnimStartDelay(float delay) { m_animStartDelay = delay; }

    /// The letters, in reading order.
    const std::vector<engine::Sprite*>& letters() const { return m_letters; }

  protected:
    PromotionBadge() = default;
    /// Builds, lays out and animates the letters; false when a picture is missing.
    bool initSprite();

  private:
    void layOutInRow(float totalLength);
    void layOutOnArc(float totalLength);
    void startWave();

    std::vector<engine::Sprite*> m_letters; ///< children
    float m_radius = 0.0f;
    float m_animStartDelay = 0.0f;
};
