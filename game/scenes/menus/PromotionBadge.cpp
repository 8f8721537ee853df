#include "game/scenes/menus/PromotionBadge.hpp"

#include "engine/core/actions/DelayTime.hpp"
#include "engine/core/actions/RepeatForever.hpp"
#include "engine/core/actions/ScaleTo.hpp"
#include "engine/core/actions/Sequence.hpp"
#include "game/toolkit/ScreenLayout.hpp"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPopTime = 0.1f;  // seconds to grow, and again to shrink back
constexpr float kLetterLag = 0.1f; // seconds between neighbouring letters
constexpr float kCycleRest = 0.9f; // seconds after the first letter's pulse

} // namespace

PromotionBadge* PromotionBadge::create(float radius, float startDelay) {
    PromotionBadge* badge = new PromotionBadge();
    if (!badge->init()) {
        delete badge;
        return nullptr;
    }
    badge->setAnimStartDelay(startDelay);
    badge->setRadius(radius);
    badge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (!badge->initSprite()) {
        delete badge;
        return nullptr;
    }
    badge->autorelease();
    return badge;
}

bool PromotionBadge::initSprite() {
    float totalLength = 0.0f;
    for (int i = 1; i <= kLetterCount; ++i) {
        engine::Sprite* letter = engine::Sprite::create("Velto/" + ScreenLayout::convertIntToString(i) + ".png");
        if (!letter)
            return false;
        letter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(letter);
        letter->setScale(0.0f);
        m_letters.push_back(letter);
        totalLength += letter->getContentSize().width * kLetterSpacing;
    }
    if (m_radius == 0.0f)
        layOutInRow(totalLength);
    else
        layOutOnArc(totalLength);
    startWave();
    return true;
}

void PromotionBadge::layOutInRow(float totalLength) {
    float before = 0.0f;
    for (engine::Sprite* letter : m_letters) {
        const float width = letter->getContentSize().width;
        letter->setPosition(engine::Vec2(-0.5f * totalLength + before + 0.5f * width, 0.0f));
        before += width * kLetterSpacing;
    }
}

void PromotionBadge::layOutOnArc(float totalLength) {
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
    const float r = m_radius;
    const float arc = totalLength / r;
    float swept = 0.0f;
    float previousWidth = 0.0f;
    for (std::size_t j = 0; j < m_letters.size(); ++j) {
        const float width = m_letters[j]->getContentSize().width;
        swept += j == 0 ? 0.5f * width / r : kLetterSpacing * (0.5f * previousWidth + 0.5f * width) / r;
        previousWidth = width;
        const float angle = kHalfPi + arc / 2.0f - swept;
        m_letters[j]->setPosition(engine::Vec2(r * std::cos(angle), r * std::sin(angle)));
        m_letters[j]->setRotation((kHalfPi - angle) * 180.0f / std::numbers::pi_v<float>);
    }
}

void PromotionBadge::startWave() {
    for (std::size_t j = 0; j < m_letters.size(); ++j) {
        const float lag = kLetterLag * float(j);
        engine::Sequence* pulse = engine::Sequence::create({
            engine::DelayTime::create(m_animStartDelay + lag),
            engine::ScaleTo::create(kPopTime, 2.0f),
            engine::ScaleTo::create(kPopTime, 1.0f),
            engine::DelayTime::create(kCycleRest - lag),
        });
        m_letters[j]->runAction(engine::RepeatForever::create(pulse));
    }
}
