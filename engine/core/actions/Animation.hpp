#pragma once
// Animation: the frames and timing of a frame animation (shared by Animate actions).

#include "engine/core/actions/AnimationFrame.hpp"
#include "engine/base/Ref.hpp"

#include <vector>

namespace engine {

/// A list of frames shown for `delayPerUnit` seconds each, `loops` times, and
/// whether the frame shown before the animation is put back when it ends.
class Animation : public Ref {
public:
    /// Empty animation (add frames later), delay 0, one loop.
    static Animation* create();
    /// `frames` shown `delayPerUnit` seconds each.
    static Animation* create(const std::vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops);

    /// Appends one frame (null frames are ignored).
    void addSpriteFrame(const AnimationFrame& frame);
    const std::vector<AnimationFrame>& getFrames() const { return m_frames; }
    /// Seconds per frame; >= 0.
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds < 0.0f ? 0.0f : seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    /// Number of runs through the frames; >= 1.
    void setLoops(unsigned loops) { m_loops = loops == 0 ? 1 : loops; }
    unsigned getLoops() const { return m_loops; }
    /// Put the original frame back at the end; false (the last frame stays).
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    /// frames × delay × loops, seconds.
    float getDuration() const;

private:
    std::vector<AnimationFrame> m_frames;
    float m_delayPerUnit = 0.0f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
