#include "engine/nodes/RenderFrame.hpp"

#include "engine/base/Log.hpp"
#include "engine/nodes/FrameCapture.hpp"
#include "engine/nodes/RenderTargetPool.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/render/GLContext.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/storage/NotificationCenter.hpp"

namespace engine {

void RenderFrame::bindWindow(Director& director, Renderer& renderer, GLContext& context) {
    renderer.setWindowTarget(context.windowFramebuffer(), context.pixelWidth(), context.pixelHeight(),
                             director.getVisibleSize());
    renderer.bindWindowTarget();
}

void RenderFrame::install(Director& director, Renderer& renderer, GLContext& context) {
    Director* d = &director;
    Renderer* r = &renderer;
    GLContext* c = &context;
    // Targets lent in another context would hold names this one does not know.
    RenderTargetPool::instance().purgeUnused();
    director.setDrawHook([d, r, c](Scene* running) {
        r->beginFrame();
        FrameCapture::renderPending(*r);
        bindWindow(*d, *r, *c);
        r->clear(Color4F(0, 0, 0, 1));
        // The surface starts at the visible area's corner: the box sits inside it.
        const Vec2 origin = d->getVisibleOrigin();
        const AffineTransform inBox = AffineTransform::identity().translated(-origin.x, -origin.y);
        if (running) running->visit(*r, inBox);
        d->drawOverlays(*r, inBox);
        r->endFrame();
        c->present();
    });
}

bool RenderFrame::saveScreenshot(Director& director, Renderer& renderer, const std::string& fullPath) {
    // What the window shows: the box and the margins around it.
    const Size visible = director.getVisibleSize();
    const Vec2 origin = director.getVisibleOrigin();
    const float scale = director.getContentScaleFactor();
    RefPtr<RenderTexture> picture = RenderTargetPool::instance().acquire(visible.width, visible.height, scale);
    if (!picture) {
        log("RENDER", "screenshot: cannot make a %gx%g picture", visible.width, visible.height);
        return false;
    }
    picture->beginWithClear(0, 0, 0, 1);
    const AffineTransform inBox = AffineTransform::identity().translated(-origin.x, -origin.y);
    if (Scene* running = director.getRunningScene()) running->visit(renderer, inBox);
    director.drawOverlays(renderer, inBox);
    picture->end();
    return picture->saveToFile(fullPath);
}

bool RenderFrame::recoverLostContext(Renderer& renderer) {
    if (!renderer.recoverContext()) {
        log("RENDER", "lost context: cannot rebuild the GL resources");
        return false;
    }
    NotificationCenter::instance().postNotification(kComeToForeground);
    return true;
}

} // namespace engine

namespace engine {

RenderFrame::GpuBytes RenderFrame::gpuBytes() {
    return GpuBytes{TextureCache::instance().totalBytes(), RenderTexture::liveBytes()};
}

} // namespace engine
