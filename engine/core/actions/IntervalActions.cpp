// Moves, jumps, scales, rotations, fades and delays.

#include "engine/core/actions/DelayTime.hpp"
#include "engine/core/actions/FadeIn.hpp"
#include "engine/core/actions/FadeOut.hpp"
#include "engine/core/actions/FadeTo.hpp"
#include "engine/core/actions/JumpBy.hpp"
#include "engine/core/actions/JumpTo.hpp"
#include "engine/core/actions/MoveBy.hpp"
#include "engine/core/actions/MoveTo.hpp"
#include "engine/core/actions/RotateBy.hpp"
#include "engine/core/actions/RotateTo.hpp"
#include "engine/core/actions/ScaleBy.hpp"
#include "engine/core/actions/ScaleTo.hpp"
#include "engine/core/actions/detail/Build.hpp"
#include "engine/core/scene/Node.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t toOpacity(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

// --- MoveBy / MoveTo -----------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return detail::build<MoveBy>([&](MoveBy& a) { return a.initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return detail::build<MoveTo>([&](MoveTo& a) { return a.initWithPosition(duration, position); });
}

bool MoveTo::initWithPosition(float duration, const Vec2& position) {
    MoveBy::initWithDuration(duration, Vec2());
    m_end = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

// --- JumpBy / JumpTo -----------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, unsigned jumps) {
    return detail::build<JumpBy>([&](JumpBy& a) { return a.initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, unsigned jumps) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    m_jumps = jumps;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // Each hop is the parabola 4h·f·(1−f) over its fraction f; the last hop
    // ends exactly on the line (f would be 0 again at t = 1).
    float hop = 0.0f;
    if (m_jumps > 0 && t < 1.0f) {
        const float f = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
        hop = m_height * 4.0f * f * (1.0f - f);
    }
    m_target->setPosition(m_start + Vec2(m_delta.x * t, m_delta.y * t + hop));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, unsigned jumps) {
    return detail::build<JumpTo>([&](JumpTo& a) { return a.initWithPosition(duration, position, height, jumps); });
}

bool JumpTo::initWithPosition(float duration, const Vec2& position, float height, unsigned jumps) {
    JumpBy::initWithDuration(duration, Vec2(), height, jumps);
    m_end = position;
    return true;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

// --- ScaleTo / ScaleBy ---------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return detail::build<ScaleTo>([&](ScaleTo& a) { return a.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    m_endX = scaleX;
    m_endY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return detail::build<ScaleBy>([&](ScaleBy& a) { return a.initWithDuration(duration, factorX, factorY); });
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // m_endX/Y hold the factors here.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

// --- RotateTo / RotateBy -------------------------------------------------------

RotateTo* RotateTo::create(float duration, float angle) {
    return detail::build<RotateTo>([&](RotateTo& a) { return a.initWithDuration(duration, angle); });
}

bool RotateTo::initWithDuration(float duration, float angle) {
    ActionInterval::initWithDuration(duration);
    m_end = angle;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.0f);
    float diff = std::fmod(m_end - m_start, 360.0f);
    if (diff > 180.0f) diff -= 360.0f;
    if (diff < -180.0f) diff += 360.0f;
    m_diff = diff;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_diff * t);
}

RotateBy* RotateBy::create(float duration, float angle) {
    return detail::build<RotateBy>([&](RotateBy& a) { return a.initWithDuration(duration, angle); });
}

bool RotateBy::initWithDuration(float duration, float angle) {
    ActionInterval::initWithDuration(duration);
    m_angle = angle;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_angle * t);
}

// --- fades and delay -----------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return detail::build<FadeTo>([&](FadeTo& a) { return a.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    m_end = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(toOpacity(m_start + (m_end - m_start) * t));
}

FadeIn* FadeIn::create(float duration) {
    return detail::build<FadeIn>([&](FadeIn& a) { return a.initWithDuration(duration); });
}

void FadeIn::update(float t) {
    if (m_target) m_target->setOpacity(toOpacity(255.0f * t));
}

FadeOut* FadeOut::create(float duration) {
    return detail::build<FadeOut>([&](FadeOut& a) { return a.initWithDuration(duration); });
}

void FadeOut::update(float t) {
    if (m_target) m_target->setOpacity(toOpacity(255.0f * (1.0f - t)));
}

DelayTime* DelayTime::create(float duration) {
    return detail::build<DelayTime>([&](DelayTime& a) { return a.initWithDuration(duration); });
}

} // namespace engine
