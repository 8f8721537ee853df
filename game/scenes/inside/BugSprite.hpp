#pragma once
// BugSprite: a bug of the inside view that crawls round the view centre until a tool kills it.

#include "engine/nodes/Sprite.hpp"

#include <string>

/// A sprite with the three members a bug keeps across visits of the inside
/// view: its mirroring, its kind and its start angle. Its laps and frame
/// animation are actions, restarted by the scene on every visit.
class BugSprite : public engine::Sprite {
  public:
    /// The crawling bug ("chongzi1.png" .. "chongzi3.png").
    static constexpr int kCrawler = 1;
    /// The slow bug ("manchong.png", "manchong1.png").
    static constexpr int kSlowBug = 2;

    /// A bug showing `fileName` (autoreleased), all members 0, or null when the picture cannot be loaded.
    static BugSprite* create(const std::string& fileName);
    const char* className() const override { return "BugSprite"; }

    /// 1: drawn mirrored vertically and circling with growing angle (counter-clockwise); 0: clockwise.
    int m_flipped = 0;
    /// kCrawler or kSlowBug; 0 until set.
    int m_kind = 0;
    /// Start angle on its circle, degrees counter-clockwise from +x; set once at creation.
    float m_angle = 0.0f;

  protected:
    BugSprite() = default;
};
