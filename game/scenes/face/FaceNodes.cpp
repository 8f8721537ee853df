/*
 * Turns picture and particle file names into nodes and actions, and maps points between node
 * spaces. A file that cannot be loaded does not stop the scene here: a sprite comes back
 * untextured, a picture change keeps the old picture, and an animation or particle system comes
 * back null for the caller to check. Between calls, only the shared texture cache and the C
 * library's random state carry over.
 */
#include "game/scenes/face/FaceNodes.hpp"

#include "engine/core/actions/Animate.hpp"
#include "engine/core/actions/Animation.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/TextureCache.hpp"

#include <cstdlib>

namespace face {

engine::Sprite* pictureSprite(const std::string& picture) {
    if (engine::Sprite* sprite = engine::Sprite::create(picture))
        return sprite;
    return engine::Sprite::create();
}

void showPicture(engine::Sprite* sprite, const std::string& picture) {
    if (!sprite)
        return;
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture))
        sprite->setTexture(texture);
}

engine::Vec2 convertPoint(const engine::Node* from, const engine::Vec2& point, const engine::Node* to) {
    // A null node on either side stands for world space.
    const engine::Vec2 world = from ? from->convertToWorldSpace(point) : point;
    return to ? to->convertToNodeSpace(world) : world;
}

engine::Animate* stillAnimation(const std::string& picture, int frames, float delay) {
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture);
    engine::SpriteFrame* frame = texture ? engine::SpriteFrame::createWithTexture(texture) : nullptr;
    if (!frame)
        return nullptr;
    frame->setName(picture);
    engine::Animation* animation = engine::Animation::create();
    // The same frame is added each time, so the length is frames times delay: 3 at 0.3 seconds
    // last 0.9.
    for (int i = 0; i < frames; ++i)
        animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(false);
    return engine::Animate::create(animation);
}

engine::ParticleSystem* addParticles(const char* plist, engine::Node* parent, int z, const engine::Vec2& position,
                                     float scale) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
    if (!particles)
        return nullptr;
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
    if (scale != 1.0f)
        particles->setScale(scale);
    parent->addChild(particles, z);
    return particles;
}

// lrand48 is never negative, so the result lies in 0 to n - 1: a draw of 57 with n = 10 gives 7.
int randomBelow(int n) { return static_cast<int>(lrand48() % n); }

} // namespace face
