// Particle definitions ("smoke.plist" and friends): loaded, then run for half a second.
#include "FuzzSupport.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/render/TextureCache.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::ensureGL();
    fuzzsupport::writeSheet();
    fuzzsupport::writeInput("particle.plist", data, size);
    if (engine::ParticleSystem* system = engine::ParticleSystem::create("particle.plist")) {
        system->retain();
        for (int frame = 0; frame < 30; ++frame) system->update(1.0f / 60.0f);
        system->release();
    }
    fuzzsupport::drain();
    engine::TextureCache::instance().removeAllTextures();
    return 0;
}
