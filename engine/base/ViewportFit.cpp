#include "engine/base/ViewportFit.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float positiveOr1(float value) { return value > 0.0f && std::isfinite(value) ? value : 1.0f; }

int wholePixels(float value) { return std::max(1, int(std::lround(positiveOr1(value)))); }

// Insets never take the whole surface: one pixel of each axis stays safe.
SafeInsets clampedInsets(SafeInsets in, int width, int height) {
    auto side = [](int value) { return std::max(0, value); };
    in.left = std::min(side(in.left), width - 1);
    in.right = std::min(side(in.right), width - 1 - in.left);
    in.bottom = std::min(side(in.bottom), height - 1);
    in.top = std::min(side(in.top), height - 1 - in.bottom);
    return in;
}

} // namespace

Size ViewportFit::shapeFor(Size surface, float designWidth, SafeInsets insets) {
    const int width = wholePixels(surface.width), height = wholePixels(surface.height);
    const SafeInsets safe = clampedInsets(insets, width, height);
    const float safeWidth = float(width - safe.left - safe.right);
    const float safeHeight = float(height - safe.top - safe.bottom);
    // Past the range the layouts are made for, a layout would be cut (too
    // wide) or stretched thin (too tall): keep the nearest shape they handle.
    const float aspect = std::clamp(safeWidth / safeHeight, kNarrowest, kWidest);
    const float boxWidth = positiveOr1(designWidth);
    return {boxWidth, boxWidth / aspect};
}

float ViewportFit::safeWidth(Size surface, SafeInsets insets) {
    const int width = wholePixels(surface.width), height = wholePixels(surface.height);
    const SafeInsets safe = clampedInsets(insets, width, height);
    return float(width - safe.left - safe.right);
}

ViewportFit::ViewportFit(Size design, Size surface, SafeInsets insets)
    : m_design(positiveOr1(design.width), positiveOr1(design.height)),
      m_surfaceWidth(wholePixels(surface.width)), m_surfaceHeight(wholePixels(surface.height)),
      m_insets(clampedInsets(insets, m_surfaceWidth, m_surfaceHeight)) {
    const int safeWidth = m_surfaceWidth - m_insets.left - m_insets.right;
    const int safeHeight = m_surfaceHeight - m_insets.top - m_insets.bottom;
    m_scale = std::min(safeWidth / m_design.width, safeHeight / m_design.height);
    // The side that fills the safe part takes it exactly, so rounding never
    // leaves a one-pixel margin where none belongs.
    const int width = std::clamp(int(std::lround(m_design.width * m_scale)), 1, safeWidth);
    const int height = std::clamp(int(std::lround(m_design.height * m_scale)), 1, safeHeight);
    m_box = {m_insets.left + (safeWidth - width) / 2, m_insets.bottom + (safeHeight - height) / 2, width, height};
}

bool ViewportFit::hasBars() const { return m_box.width != m_surfaceWidth || m_box.height != m_surfaceHeight; }

Vec2 ViewportFit::visibleOrigin() const {
    return {-float(m_box.x) * pointsPerPixelX(), -float(m_box.y) * pointsPerPixelY()};
}

Size ViewportFit::visibleSize() const {
    return {float(m_surfaceWidth) * pointsPerPixelX(), float(m_surfaceHeight) * pointsPerPixelY()};
}

bool ViewportFit::boxContains(Vec2 points) const {
    // The box's own edge pixels count as inside, whatever the float rounding.
    constexpr float kSlack = 1e-3f;
    return points.x >= -kSlack && points.y >= -kSlack && points.x <= m_design.width + kSlack &&
           points.y <= m_design.height + kSlack;
}

Vec2 ViewportFit::viewToPoints(Vec2 pixels) const {
    // Top-left view pixels -> bottom-left pixels, then the box's own scale on
    // each axis: exactly the inverse of what the projection draws.
    const float fromBottom = float(m_surfaceHeight) - pixels.y;
    return {(pixels.x - float(m_box.x)) * pointsPerPixelX(), (fromBottom - float(m_box.y)) * pointsPerPixelY()};
}

Vec2 ViewportFit::pointsToView(Vec2 points) const {
    const float fromBottom = float(m_box.y) + points.y / pointsPerPixelY();
    return {float(m_box.x) + points.x / pointsPerPixelX(), float(m_surfaceHeight) - fromBottom};
}

} // namespace engine
