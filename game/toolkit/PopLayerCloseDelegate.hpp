#pragma once
// PopLayerCloseDelegate: something that can be asked to close a pop-up view.

namespace engine {
class Node;
}

namespace popups {

/// One operation: close the view (the node passed is informational).
class PopLayerCloseDelegate {
  public:
    virtual ~PopLayerCloseDelegate() = default;
    /// Closes the view; `node` may be null.
    virtual void closeView(engine::Node* node) = 0;
};

} // namespace popups
