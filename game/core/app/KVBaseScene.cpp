#include "game/core/app/KVBaseScene.hpp"

#include "engine/render/TextureCache.hpp"

bool KVBaseScene::init() {
    if (!KVKeyPadScence::init())
        return false;
    // The previous scene's pictures are mostly unreferenced by now; dropping
    // them before this scene loads its own keeps the peak memory down.
    engine::TextureCache::instance().removeUnusedTextures();
    return true;
}
