// Sprite-frame atlases: the plist is loaded like "DrawResources/ui/common.plist",
// its sheet found through textureFileName, and every frame made into a sprite.
#include "FuzzSupport.hpp"
#include "engine/assets/PlistReader.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::ensureGL();
    fuzzsupport::writeSheet();
    fuzzsupport::writeInput("atlas.plist", data, size);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    if (cache.addSpriteFramesWithFile("atlas.plist")) {
        const std::string text(reinterpret_cast<const char*>(data), size);
        const engine::PlistValue root = engine::PlistReader::parseString(text);
        int made = 0;
        for (const auto& [name, entry] : root["frames"].entries()) {
            if (cache.hasSpriteFrame(name) && made++ < 8) (void)engine::Sprite::createWithSpriteFrameName(name);
        }
    }
    cache.removeAllSpriteFrames();
    fuzzsupport::drain();
    engine::TextureCache::instance().removeAllTextures();
    return 0;
}
