#include "engine/nodes/FrameCapture.hpp"

#include "engine/base/AffineTransform.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Node.hpp"
#include "engine/nodes/RenderTexture.hpp"

#include <cmath>
#include <utility>

namespace engine {

namespace {

struct Request {
    std::vector<RefPtr<Node>> layers;
    Size points;
    float pixelsPerPoint = 1.0f;
    FrameCapture::Delivery then;
};

std::vector<Request>& waiting() {
    static std::vector<Request> s_waiting;
    return s_waiting;
}

std::vector<Node*> plain(const std::vector<RefPtr<Node>>& layers) {
    std::vector<Node*> out;
    out.reserve(layers.size());
    for (const RefPtr<Node>& layer : layers) out.push_back(layer.get());
    return out;
}

// The hand-over runs after the frame: the Director keeps only copyable calls,
// so the picture travels in a shared box and is moved out once. The layers
// stay held until then, as the request promises.
void handOverAfterFrame(Request request, std::unique_ptr<Image> picture) {
    if (!request.then) return;
    auto box = std::make_shared<std::unique_ptr<Image>>(std::move(picture));
    Director::getInstance()->callAfterFrame(
        [then = std::move(request.then), layers = std::move(request.layers), box] { then(std::move(*box)); });
}

} // namespace

void FrameCapture::request(const std::vector<Node*>& layers, Size points, float pixelsPerPoint, Delivery then) {
    Request r;
    for (Node* layer : layers)
        if (layer) r.layers.emplace_back(layer);
    r.points = points;
    r.pixelsPerPoint = pixelsPerPoint;
    r.then = std::move(then);
    waiting().push_back(std::move(r));
}

void FrameCapture::renderPending(Renderer& renderer) {
    std::vector<Request> requests;
    requests.swap(waiting());
    for (Request& r : requests) {
        std::unique_ptr<Image> picture = renderNow(renderer, plain(r.layers), r.points, r.pixelsPerPoint);
        handOverAfterFrame(std::move(r), std::move(picture));
    }
}

std::size_t FrameCapture::pendingCount() { return waiting().size(); }

void FrameCapture::dropPending() {
    std::vector<Request> dropped;
    dropped.swap(waiting()); // released after the list is empty: a release may ask again
}

std::unique_ptr<Image> FrameCapture::renderNow(Renderer& renderer, const std::vector<Node*>& layers, Size points,
                                               float pixelsPerPoint) {
    const float width = std::floor(points.width), height = std::floor(points.height);
    RefPtr<RenderTexture> picture = RenderTexture::create(width, height, pixelsPerPoint);
    if (!picture) {
        log("CAPTURE", "cannot capture %gx%g points: no render texture", width, height);
        return nullptr;
    }
    // Used once: no copy for a lost context is needed.
    picture->setKeepsContent(false);
    picture->setPosition(Vec2(0.5f * width, 0.5f * height));
    picture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    for (Node* layer : layers)
        if (layer) layer->visit(renderer, AffineTransform::identity());
    picture->end();
    std::unique_ptr<Image> image = picture->newImage();
    if (!image) log("CAPTURE", "cannot read back a %gx%g capture", width, height);
    return image;
}

} // namespace engine
