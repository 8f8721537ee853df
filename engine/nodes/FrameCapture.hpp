#pragma once
// FrameCapture: pictures of nodes drawn in the frame's draw pass and handed over once the frame is done.

#include "engine/base/Size.hpp"
#include "engine/render/Image.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Renderer;

/// A capture asked for in a touch handler costs the touch nothing: the
/// request only keeps the nodes, the next draw pass renders them into a
/// picture and reads it back, and the picture reaches the callback after
/// that frame (Director::callAfterFrame), outside touch dispatch and outside
/// drawing. Every host's draw hook runs renderPending before it draws the
/// window (AppRunner, RenderFrame::install). One process-wide queue, GL thread only.
class FrameCapture {
public:
    /// Gets the picture upright (top row first, premultiplied RGBA), or null
    /// when it could not be rendered or read back (logged).
    using Delivery = std::function<void(std::unique_ptr<Image> picture)>;

    /// Asks for `layers` drawn in order into a transparent picture of `points`
    /// (sides floored to whole points) at `pixelsPerPoint`, each layer
    /// through its own transform from the picture's lower-left corner, as
    /// they would be drawn in a window of that size. The layers (and what
    /// `then` captures) are kept until the picture is handed over, so they
    /// may leave the scene meanwhile; null layers are skipped.
    static void request(const std::vector<Node*>& layers, Size points, float pixelsPerPoint, Delivery then);
    /// The draw pass's part: renders and reads back every waiting request and
    /// queues its hand-over for after the frame. Requests made meanwhile
    /// (by a hand-over) wait for the next pass.
    static void renderPending(Renderer& renderer);
    /// Requests waiting for a draw pass.
    static std::size_t pendingCount();
    /// Forgets the waiting requests without calling them (shutdown, tests).
    static void dropPending();

    /// The picture a request gives, drawn now into the current GL context:
    /// what renderPending does for each request.
    static std::unique_ptr<Image> renderNow(Renderer& renderer, const std::vector<Node*>& layers, Size points,
                                            float pixelsPerPoint);
};

} // namespace engine
