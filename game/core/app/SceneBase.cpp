#include "game/core/app/SceneBase.hpp"

#include "engine/render/TextureCache.hpp"

bool SceneBase::init() {
    if (!KeypadLayer::init())
        return false;
    // The previous scene's pictures are mostly unreferenced by now; dropping
    // them before this scene loads its own keeps the peak memory down.
    engine::TextureCache::instance().removeUnusedTextures();
    return true;
}
