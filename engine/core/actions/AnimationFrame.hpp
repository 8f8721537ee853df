#pragma once
// AnimationFrame: one picture of a frame animation, held alive while the animation needs it.

#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"

namespace engine {

class SpriteFrame;

/// The core only declares SpriteFrame (pictures live in the rendering
/// modules), so a frame is kept as the pointer the animated node understands
/// plus a reference to the same object seen as a Ref. The converting
/// constructor runs where SpriteFrame is complete: `AnimationFrame f = frame;`.
struct AnimationFrame {
    SpriteFrame* frame = nullptr; ///< what Node::setDisplayFrame receives; may be null
    RefPtr<Ref> keeper;           ///< keeps `frame` alive

    AnimationFrame() = default;
    /// From any pointer convertible to both SpriteFrame* and Ref*.
    template <typename F>
    AnimationFrame(F* f) : frame(f), keeper(f) {}
    explicit operator bool() const { return frame != nullptr; }
};

} // namespace engine
