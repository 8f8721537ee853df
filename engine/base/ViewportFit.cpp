#include "engine/base/ViewportFit.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float positiveOr1(float value) { return value > 0.0f && std::isfinite(value) ? value : 1.0f; }

int wholePixels(float value) { return std::max(1, int(std::lround(positiveOr1(value)))); }

} // namespace

ViewportFit::ViewportFit(Size design, Size surface)
    : m_design(positiveOr1(design.width), positiveOr1(design.height)),
      m_surfaceWidth(wholePixels(surface.width)), m_surfaceHeight(wholePixels(surface.height)) {
    m_scale = std::min(m_surfaceWidth / m_design.width, m_surfaceHeight / m_design.height);
    // The side that fills the surface takes it exactly, so rounding never
    // leaves a one-pixel bar where none belongs.
    const int width = std::clamp(int(std::lround(m_design.width * m_scale)), 1, m_surfaceWidth);
    const int height = std::clamp(int(std::lround(m_design.height * m_scale)), 1, m_surfaceHeight);
    m_viewport = {(m_surfaceWidth - width) / 2, (m_surfaceHeight - height) / 2, width, height};
}

bool ViewportFit::hasBars() const {
    return m_viewport.width != m_surfaceWidth || m_viewport.height != m_surfaceHeight;
}

Vec2 ViewportFit::viewToPoints(Vec2 pixels) const {
    // Top-left view pixels -> bottom-left pixels, then the viewport's own scale
    // on each axis: exactly the inverse of what the projection draws.
    const float fromBottom = float(m_surfaceHeight) - pixels.y;
    return {(pixels.x - float(m_viewport.x)) * m_design.width / float(m_viewport.width),
            (fromBottom - float(m_viewport.y)) * m_design.height / float(m_viewport.height)};
}

Vec2 ViewportFit::pointsToView(Vec2 points) const {
    const float fromBottom = float(m_viewport.y) + points.y * float(m_viewport.height) / m_design.height;
    return {float(m_viewport.x) + points.x * float(m_viewport.width) / m_design.width,
            float(m_surfaceHeight) - fromBottom};
}

} // namespace engine
