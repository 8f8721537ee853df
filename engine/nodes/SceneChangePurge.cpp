#include "engine/nodes/SceneChangePurge.hpp"

#include "engine/base/HeapPolicy.hpp"
#include "engine/render/TextureCache.hpp"

namespace engine {

void SceneChangePurge::frameDrawn(const Scene* running) {
    if (m_due) {
        m_due = false;
        TextureCache::instance().removeUnusedTextures();
        HeapPolicy::returnFreePages();
    }
    if (!running || running == m_lastSeen) return;
    m_lastSeen = running;
    m_due = true;
}

} // namespace engine
