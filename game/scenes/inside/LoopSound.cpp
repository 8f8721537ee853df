#include "game/scenes/inside/LoopSound.hpp"

#include "engine/audio/AudioEngine.hpp"

namespace inside {

void LoopSound::play(const char* file) { m_id = engine::AudioEngine::instance().playEffect(file); }

void LoopSound::stop() { engine::AudioEngine::instance().stopEffect(m_id); }

} // namespace inside
