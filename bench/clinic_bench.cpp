// clinic-bench: frame rate, draw calls, brush dabs and capture cost on the headless GL context.
//
//   clinic-bench [--size WxH] sprites [N]   N moving atlas sprites (default 500)
//   clinic-bench [--size WxH] dabs [N]      N 64-pixel dabs into a render texture (default 20000)
//   clinic-bench [--size WxH] capture       render + read back + PNG encode of the window
//
// Each figure is printed as "name: value unit".

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/RenderFrame.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/HeadlessGLContext.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void figure(const char* name, double value, const char* unit) { std::printf("%s: %.3f %s\n", name, value, unit); }

// A 4 x 4 grid of 64-pixel coloured discs: the bench's atlas sheet.
Texture2D* makeAtlas() {
    const int cell = 64, side = cell * 4;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(side) * side * 4, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int cx = x % cell - cell / 2, cy = y % cell - cell / 2;
            const float d = std::sqrt(static_cast<float>(cx * cx + cy * cy));
            const auto a = static_cast<std::uint8_t>(d < 28 ? 255 : d < 31 ? 128 : 0);
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / side);
            p[1] = static_cast<std::uint8_t>(y * 255 / side);
            p[2] = 200;
            p[3] = a;
        }
    }
    Image image;
    image.initWithRawData(px.data(), side, side, false);
    Texture2D* sheet = Texture2D::createWithImage(image);
    for (int i = 0; i < 16; ++i) {
        const Rect r(static_cast<float>(i % 4 * cell), static_cast<float>(i / 4 * cell), cell, cell);
        SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(sheet, r), "cell" + std::to_string(i));
    }
    return sheet;
}

// Waits for the GPU (llvmpipe) so timings include the drawing itself.
void finishGL() {
    std::uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

struct Bench {
    std::unique_ptr<HeadlessGLContext> context;
    Renderer renderer;
    Director* director = Director::getInstance();

    bool start(int width, int height) {
        context = HeadlessGLContext::create(width, height);
        if (!context || !renderer.init()) return false;
        director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        RenderFrame::install(*director, renderer, *context);
        return true;
    }
};

int benchSprites(Bench& bench, int count) {
    makeAtlas();
    Scene* scene = Scene::create();
    const Size win = bench.director->getWinSize();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName("cell" + std::to_string(i % 16));
        s->setScale(0.5f);
        scene->addChild(s);
        sprites.push_back(s);
    }
    bench.director->runWithScene(scene);
    const int frames = 120;
    double cpu = 0;
    std::uint64_t calls = 0;
    const Clock::time_point start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        const Clock::time_point move = Clock::now();
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(f + i * 7) * 0.02f;
            sprites[i]->setPosition(win.width * (0.5f + 0.45f * std::sin(t + i)), win.height * (0.5f + 0.45f * std::cos(t * 1.3f + i)));
            sprites[i]->setRotation(t * 40.0f);
        }
        bench.director->mainLoop();
        cpu += secondsSince(move);
        finishGL();
        calls += bench.renderer.drawCallsLastFrame();
    }
    const double total = secondsSince(start);
    figure("sprites", count, "sprites");
    figure("frames_per_second", frames / total, "fps");
    figure("draw_calls_per_frame", static_cast<double>(calls) / frames, "calls");
    figure("cpu_per_frame", cpu / frames * 1000.0, "ms");
    figure("cpu_per_sprite", cpu / frames / count * 1e6, "us");
    return 0;
}

int benchDabs(Bench& bench, int count) {
    makeAtlas();
    const Size win = bench.director->getWinSize();
    const float scale = bench.director->getContentScaleFactor();
    RefPtr<RenderTexture> canvas = RenderTexture::create(win.width, win.height);
    if (!canvas) return 1;
    Sprite* dab = Sprite::createWithSpriteFrameName("cell5");
    dab->setScale(1.0f / scale); // the 64-pixel picture covers 64 device pixels
    RefPtr<Sprite> keep = dab;
    // One begin/end per 60 dabs: a touch event's row of dabs, as the canvas draws it.
    const int perEvent = 60;
    std::uint64_t calls = 0;
    int events = 0;
    double readback = 0;
    const Clock::time_point start = Clock::now();
    for (int done = 0; done < count; done += perEvent) {
        bench.renderer.beginFrame();
        canvas->begin();
        for (int i = done; i < done + perEvent && i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            dab->setPosition(win.width * (0.1f + 0.8f * t), win.height * (0.5f + 0.4f * std::sin(t * 40.0f)));
            dab->setColor(Color3B(static_cast<std::uint8_t>(i % 255), 120, 200));
            dab->visit(bench.renderer, AffineTransform::identity());
        }
        bench.renderer.flush();
        finishGL();
        const Clock::time_point copyAt = Clock::now();
        canvas->end();
        readback += secondsSince(copyAt);
        bench.renderer.endFrame();
        calls += bench.renderer.drawCallsLastFrame();
        ++events;
    }
    const double total = secondsSince(start);
    figure("dabs", count, "dabs");
    figure("dab_size", 64.0 / scale, "points");
    figure("dabs_per_second", count / total, "dabs/s");
    figure("draw_calls_per_event", static_cast<double>(calls) / events, "calls");
    figure("kept_copy_per_event", readback / events * 1000.0, "ms");
    return 0;
}

int benchCapture(Bench& bench) {
    makeAtlas();
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(240, 220, 200, 255)));
    const Size win = bench.director->getWinSize();
    for (int i = 0; i < 200; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName("cell" + std::to_string(i % 16));
        s->setPosition(win.width * static_cast<float>(lrand48() % 1000) / 1000.0f,
                       win.height * static_cast<float>(lrand48() % 1000) / 1000.0f);
        scene->addChild(s);
    }
    bench.director->runWithScene(scene);
    bench.director->mainLoop();
    const int runs = 5;
    double render = 0, read = 0, encode = 0;
    std::size_t bytes = 0;
    for (int r = 0; r < runs; ++r) {
        Clock::time_point t = Clock::now();
        RefPtr<RenderTexture> picture = RenderTexture::create(win.width, win.height);
        picture->setKeepsContent(false);
        picture->beginWithClear(0, 0, 0, 1);
        scene->visit(bench.renderer, AffineTransform::identity());
        bench.renderer.flush();
        finishGL();
        render += secondsSince(t);
        t = Clock::now();
        picture->end();
        std::unique_ptr<Image> image = picture->newImage();
        read += secondsSince(t);
        t = Clock::now();
        bytes = image ? image->encodePng(false).size() : 0;
        encode += secondsSince(t);
        AutoreleasePool::current().drain();
    }
    figure("capture_render", render / runs * 1000.0, "ms");
    figure("capture_readback", read / runs * 1000.0, "ms");
    figure("capture_png_encode", encode / runs * 1000.0, "ms");
    figure("capture_total", (render + read + encode) / runs * 1000.0, "ms");
    figure("capture_file_size", static_cast<double>(bytes), "bytes");
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: clinic-bench [--size WxH] sprites [N] | dabs [N] | capture\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int width = 1080, height = 1920;
    int arg = 1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--size") == 0) {
        if (std::sscanf(argv[arg + 1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return usage();
        arg += 2;
    }
    if (arg >= argc) return usage();
    const std::string command = argv[arg];
    const int n = arg + 1 < argc ? std::atoi(argv[arg + 1]) : 0;
    setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    Bench bench;
    if (!bench.start(width, height)) {
        std::fprintf(stderr, "clinic-bench: no headless GL context\n");
        return 1;
    }
    std::printf("surface: %dx%d pixels\n", width, height);
    if (command == "sprites") return benchSprites(bench, n > 0 ? n : 500);
    if (command == "dabs") return benchDabs(bench, n > 0 ? n : 20000);
    if (command == "capture") return benchCapture(bench);
    return usage();
}
