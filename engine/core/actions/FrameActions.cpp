// Animation and Animate.

#include "engine/core/actions/Animate.hpp"
#include "engine/core/actions/Animation.hpp"
#include "engine/core/actions/detail/Build.hpp"
#include "engine/base/Log.hpp"
#include "engine/core/scene/Node.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Animation* Animation::create() { return createAndInit<Animation>(); }

Animation* Animation::create(const std::vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops) {
    return createAndInit<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops) {
    for (const AnimationFrame& f : frames) addSpriteFrame(f);
    setDelayPerUnit(delayPerUnit);
    setLoops(loops);
    return true;
}

void Animation::addSpriteFrame(const AnimationFrame& frame) {
    if (frame) m_frames.push_back(frame);
}

float Animation::getDuration() const {
    return static_cast<float>(m_frames.size()) * m_delayPerUnit * static_cast<float>(m_loops);
}

Animate* Animate::create(Animation* animation) {
    return detail::build<Animate>([&](Animate& a) { return a.initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) {
        log("ACTIONS", "Animate: no animation");
        return false;
    }
    m_animation = animation;
    ActionInterval::initWithDuration(animation->getDuration());
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_lastIndex = -1;
    m_original = m_animation->getRestoreOriginalFrame() ? target->currentAnimationFrame() : AnimationFrame();
}

void Animate::stop() {
    if (m_target && m_animation->getRestoreOriginalFrame() && m_original) {
        m_target->setDisplayFrame(m_original.frame);
    }
    m_original = AnimationFrame();
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = m_animation->getFrames();
    if (!m_target || frames.empty()) return;
    const long perLoop = static_cast<long>(frames.size());
    const long total = perLoop * static_cast<long>(m_animation->getLoops());
    const long index = std::clamp(static_cast<long>(std::floor(t * static_cast<float>(total))), 0L, total - 1);
    if (index == m_lastIndex) return;
    m_lastIndex = index;
    m_target->setDisplayFrame(frames[static_cast<std::size_t>(index % perLoop)].frame);
}

} // namespace engine
