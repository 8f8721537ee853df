// Helpers shared by the inside view's files.

#include "game/scenes/inside/InsideNodes.hpp"

#include "engine/core/actions/Animate.hpp"
#include "engine/core/actions/MoveTo.hpp"
#include "engine/core/actions/Animation.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/TextureCache.hpp"

#include <cstdlib>

namespace inside {

// Builds sprites and frame animations from picture names, draws random numbers and candidate ring
// places, and sends a tool back to its home. The helpers keep no state of their own. A missing
// picture gives an empty sprite here but a null animation in frameAnimation, so callers of the
// latter must test the result.
engine::Sprite* pictureSprite(const std::string& picture) {
    if (engine::Sprite* sprite = engine::Sprite::create(picture))
        return sprite;
    return engine::Sprite::create();
}

engine::Animate* frameAnimation(std::initializer_list<const char*> pictures, float delay) {
    engine::Animation* animation = engine::Animation::create();
    for (const char* picture : pictures) {
        engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture);
        engine::SpriteFrame* frame = texture ? engine::SpriteFrame::createWithTexture(texture) : nullptr;
        if (!frame) {
            engine::log("INSIDE", "no animation: '%s' could not be loaded", picture);
            return nullptr;
        }
        frame->setName(picture);
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(false);
    return engine::Animate::create(animation);
}

// lrand48 is never negative, so the result lies in 0 to n - 1; n = 0 would divide by zero.
int randomBelow(int n) { return static_cast<int>(lrand48() % n); }

void slideHome(engine::Node* tool, const engine::Vec2& home) {
    engine::Action* slide = engine::MoveTo::create(0.3f, home);
    slide->setTag(kSlideHomeTag);
    tool->runAction(slide);
}

float radians(float degrees) { return degrees * kPi / 180.0f; }

RingSpot findRingSpot(const std::function<RingSpot()>& draw, const std::function<bool(const RingSpot&)>& isFree,
                      int maxTries) {
    RingSpot spot = draw();
    // The first draw counts as try 1. With maxTries = 3 and every spot refused, two more are
    // drawn, then the third is logged and returned though it is not free.
    for (int tries = 1; !isFree(spot); ++tries) {
        if (tries >= maxTries) {
            engine::log("INSIDE", "no free place on the ring; the last one drawn is taken");
            break;
        }
        spot = draw();
    }
    return spot;
}

} // namespace inside
