#include "hosts/desktop/overlay/BusyOverlay.hpp"

#include "engine/render/Quad.hpp"
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRingRadius = 22.0f; ///< points
constexpr float kDotSize = 9.0f;     ///< points

engine::Color4B premultiplied(std::uint8_t grey, float alpha) {
    const auto a = std::uint8_t(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    return {std::uint8_t(grey * a / 255), std::uint8_t(grey * a / 255), std::uint8_t(grey * a / 255), a};
}

} // namespace

void BusyOverlay::advance(float seconds) {
    m_phase = std::fmod(m_phase + std::max(seconds, 0.0f) / kTurnSeconds, 1.0f);
}

void BusyOverlay::draw(engine::Renderer& renderer, const engine::AffineTransform& world) {
    const engine::Size& size = getContentSize();
    const engine::BlendFunc blend = engine::BlendFunc::normal();
    renderer.drawQuad(nullptr, engine::Quad::make(world, engine::Rect(0, 0, size.width, size.height),
                                                  premultiplied(0, 0.45f)), blend);
    const float cx = size.width * 0.5f, cy = size.height * 0.5f;
    const int lead = int(m_phase * kDots) % kDots;
    for (int i = 0; i < kDots; ++i) {
        // Clockwise ring; the leading dot is brightest and the trail fades behind it.
        const float angle = kPi * 0.5f - 2.0f * kPi * float(i) / kDots;
        const int behind = (lead - i + kDots) % kDots;
        const float x = cx + kRingRadius * std::cos(angle), y = cy + kRingRadius * std::sin(angle);
        const engine::Rect dot(x - kDotSize * 0.5f, y - kDotSize * 0.5f, kDotSize, kDotSize);
        renderer.drawQuad(nullptr, engine::Quad::make(world, dot, premultiplied(255, 1.0f - behind * 0.11f)), blend);
    }
}

} // namespace desktop
