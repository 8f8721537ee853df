// clinic-bench: frame rate, draw calls, brush dabs and capture cost on the headless GL context.
//
//   clinic-bench [--size WxH] [--sprite-size P] sprites [N]   N moving atlas sprites (default 500, 32 points)
//   clinic-bench [--size WxH] [--sprite-size P] dabs [N]      N dabs into a render texture (default 20000, 64 pixels)
//   clinic-bench [--size WxH] capture [PICTURE.png | SCRIPT] [--binary PATH]
//       render + read back of the window (a bench scene), and the PNG encode
//       of a real album capture against libpng's default settings: PICTURE,
//       or the album picture SCRIPT (default bench/album.script) saves when
//       played in `tiny-clinic --headless` at --size
//   clinic-bench [--size WxH] frame SCRIPT [--plain] [--binary PATH]
//       replays SCRIPT in `tiny-clinic --headless` and prints, per scene class,
//       the median, p99 and max of the frame cost (event + update + draw) and
//       of the overdraw, the peak GPU bytes (textures + render targets) and
//       resident bytes per scene, and the whole run's peaks, resident
//       memory included; --plain turns the renderer's savings and the
//       preloading off (CLINIC_RENDER_PLAIN, CLINIC_PRELOAD_OFF)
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
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"

#include <GLES2/gl2.h>
#include <png.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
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

// Uses the steady clock, which does not jump when the system time is set, so a difference cannot
// come out negative.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void figure(const char* name, double value, const char* unit) { std::printf("%s: %.3f %s\n", name, value, unit); }

// A 4 x 4 grid of 64-pixel coloured discs: the bench's atlas sheet.
Texture2D* makeAtlas() {
    // The sheet is 256 x 256 pixels, four bytes each. The buffer starts at zero, and the loops
    // below overwrite every pixel of it.
    const int cell = 64, side = cell * 4;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(side) * side * 4, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int cx = x % cell - cell / 2, cy = y % cell - cell / 2;
            const float d = std::sqrt(static_cast<float>(cx * cx + cy * cy));
            // Opaque inside radius 28, half transparent up to 31, clear beyond. With the centre at
            // pixel 32 of the cell, the drawn part spans columns 2 to 62, so clear pixels on each
            // side keep neighbouring discs from bleeding in when the sheet is sampled with
            // filtering.
            const auto a = static_cast<std::uint8_t>(d < 28 ? 255 : d < 31 ? 128 : 0);
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * side + x) * 4];
            // Red and green ramp over the whole sheet, not over the cell, so each disc gets its
            // own tint: red at x = 64 is 64 * 255 / 256 = 63.
            p[0] = static_cast<std::uint8_t>(x * 255 / side);
            p[1] = static_cast<std::uint8_t>(y * 255 / side);
            p[2] = 200;
            p[3] = a;
        }
    }
    Image image;
    image.initWithRawData(px.data(), side, side, false);
    Texture2D* sheet = Texture2D::createWithImage(image);
    // Names the cells row by row: i = 5 is column 1, row 1, the rectangle at (64, 64), registered
    // as "cell5". The benchmarks look their sprites up by these names, so the sheet has to be made
    // before any sprite.
    for (int i = 0; i < 16; ++i) {
        const Rect r(static_cast<float>(i % 4 * cell), static_cast<float>(i / 4 * cell), cell, cell);
        SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(sheet, r), "cell" + std::to_string(i));
    }
    return sheet;
}

// Waits for the GPU (llvmpipe) so timings include the drawing itself.
void finishGL() {
    // A read-back has to return finished pixels, so the call blocks until the drawing before it is
    // done; one pixel keeps the copy itself negligible.
    std::uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

// Holds what a GL benchmark needs. Members are destroyed in reverse order, so the renderer goes
// while the context still exists; keep the context declared first.
struct Bench {
    std::unique_ptr<HeadlessGLContext> context;
    Renderer renderer;
    Director* director = Director::getInstance();

    // The context comes first because the renderer's set-up needs a current GL context, and the
    // sizes are set before the frame hook is installed. Returns false if either the context or the
    // renderer fails, and the director is then left untouched.
    bool start(int width, int height) {
        context = HeadlessGLContext::create(width, height);
        if (!context || !renderer.init()) return false;
        director->setDesignWidth(320.0f); // the game's box, as AppRunner would give it
        director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        RenderFrame::install(*director, renderer, *context);
        return true;
    }
};

float g_spriteSize = 0.0f; ///< points; 0 = each mode's default

// Moves every sprite on every frame and measures two times: the main thread's work alone, and the
// whole loop with the wait for the GPU. The count must be positive, which main ensures, because
// the per-sprite figure divides by it.
int benchSprites(Bench& bench, int count) {
    makeAtlas();
    Scene* scene = Scene::create();
    const Size win = bench.director->getWinSize();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName("cell" + std::to_string(i % 16));
        // The atlas cell is 64 units wide, so the default 0.5 gives 32 points, and --sprite-size
        // 48 gives 0.75.
        s->setScale(g_spriteSize > 0 ? g_spriteSize / 64.0f : 0.5f);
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
            // Each sprite runs 7 frames ahead of the one before it, so they spread out instead of
            // moving as a block. Sine and cosine times 0.45 around 0.5 keep the centres between 5%
            // and 95% of the window, and the path depends only on the frame number, so runs are
            // comparable.
            const float t = static_cast<float>(f + i * 7) * 0.02f;
            sprites[i]->setPosition(win.width * (0.5f + 0.45f * std::sin(t + i)), win.height * (0.5f + 0.45f * std::cos(t * 1.3f + i)));
            sprites[i]->setRotation(t * 40.0f);
        }
        bench.director->mainLoop();
        // Taken before finishGL, so this sum holds the moving and the main loop but not the wait;
        // the total below includes both.
        cpu += secondsSince(move);
        finishGL();
        calls += bench.renderer.drawCallsLastFrame();
    }
    const double total = secondsSince(start);
    figure("sprites", count, "sprites");
    figure("sprite_size", g_spriteSize > 0 ? g_spriteSize : 32.0f, "points");
    figure("frames_per_second", frames / total, "fps");
    figure("draw_calls_per_frame", static_cast<double>(calls) / frames, "calls");
    figure("cpu_per_frame", cpu / frames * 1000.0, "ms");
    // Seconds over all frames become microseconds per sprite: 0.6 s over 120 frames is 5 ms a
    // frame, and with 500 sprites 10 us each.
    figure("cpu_per_sprite", cpu / frames / count * 1e6, "us");
    return 0;
}

// Draws one sprite again and again into a texture, without a scene or the director's loop, so the
// figures show the renderer and the render texture alone. Returns 1 if the texture cannot be made.
int benchDabs(Bench& bench, int count) {
    makeAtlas();
    const Size win = bench.director->getWinSize();
    const float scale = bench.director->getContentScaleFactor();
    RefPtr<RenderTexture> canvas = RenderTexture::create(win.width, win.height);
    if (!canvas) return 1;
    Sprite* dab = Sprite::createWithSpriteFrameName("cell5");
    // By default the 64-pixel picture covers 64 device pixels.
    dab->setScale(g_spriteSize > 0 ? g_spriteSize / 64.0f : 1.0f / scale);
    // The sprite is never added to a parent that would hold it, so this reference keeps it alive
    // for the whole loop.
    RefPtr<Sprite> keep = dab;
    // One begin/end per 60 dabs: a touch event's row of dabs, as the canvas draws it.
    const int perEvent = 60;
    std::uint64_t calls = 0;
    int events = 0;
    double mainThread = 0, endCall = 0;
    const Clock::time_point start = Clock::now();
    // The last event may be short: 130 dabs make events of 60, 60 and 10. The per-event figures
    // divide by the events counted, not by count / 60.
    for (int done = 0; done < count; done += perEvent) {
        // The main thread's part: the dabs and end(); the GPU is waited for afterwards.
        const Clock::time_point event = Clock::now();
        // Each event is a renderer frame of its own, so the draw call count read after endFrame
        // belongs to this event's dabs.
        bench.renderer.beginFrame();
        canvas->begin();
        for (int i = done; i < done + perEvent && i < count; ++i) {
            // Runs from 0 to just below 1 over the whole workload: the dabs cross from 10% to 90%
            // of the width while the sine swings a little over six times between 10% and 90% of
            // the height.
            const float t = static_cast<float>(i) / static_cast<float>(count);
            dab->setPosition(win.width * (0.1f + 0.8f * t), win.height * (0.5f + 0.4f * std::sin(t * 40.0f)));
            // The red part changes with every dab, so neighbouring dabs differ in colour as well
            // as in position.
            dab->setColor(Color3B(static_cast<std::uint8_t>(i % 255), 120, 200));
            dab->visit(bench.renderer, AffineTransform::identity());
        }
        const Clock::time_point endAt = Clock::now();
        canvas->end();
        bench.renderer.endFrame();
        // Part of the main thread's time below, not an addition to it; it shows how much of an
        // event is spent closing the texture and the frame.
        endCall += secondsSince(endAt);
        mainThread += secondsSince(event);
        finishGL();
        calls += bench.renderer.drawCallsLastFrame();
        ++events;
    }
    const double total = secondsSince(start);
    figure("dabs", count, "dabs");
    // The default size is converted back from pixels to points: at a scale factor of 2, 64 pixels
    // are reported as 32 points.
    figure("dab_size", g_spriteSize > 0 ? g_spriteSize : 64.0 / scale, "points");
    figure("dabs_per_second", count / total, "dabs/s");
    figure("main_thread_per_dab", mainThread / count * 1e6, "us");
    figure("draw_calls_per_event", static_cast<double>(calls) / events, "calls");
    figure("end_per_event", endCall / events * 1000.0, "ms");
    return 0;
}

// libpng's simplified writer at its default settings: the size and time the
// capture encoder is measured against.
std::size_t defaultPngSize(const Image& image) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width()) * image.height() * 3);
    // Packs RGBA into RGB by copying the first three of every four bytes, which drops the alpha.
    // This copy is inside the time benchCapture takes around the call.
    for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) std::memcpy(&rgb[i * 3], &image.data()[i * 4], 3);
    png_image png;
    // libpng requires the control structure to be zeroed, its opaque pointer included, before the
    // version and the picture's fields are set.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGB;
    // The macro gives an upper bound for the encoded size, so one call is enough. The size goes in
    // as the buffer's capacity and comes back as the bytes written.
    std::vector<std::uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(png));
    png_alloc_size_t size = out.size();
    // A row stride of 0 means rows without padding, as packed above, and the null colour map fits
    // the plain RGB format. A failed write gives 0.
    return png_image_write_to_memory(&png, out.data(), &size, 0, rgb.data(), 0, nullptr) ? size : 0;
}

// Declared here because realCapture needs it before its definition in the frame part below.
int runGame(const std::string& binary, const std::vector<std::string>& args, bool plain, long& peakResidentKb);
// Finds the game relative to this program: build/bench/clinic-bench gives
// build/bench/../hosts/desktop/tiny-clinic. --binary replaces it.
std::string defaultBinary(const std::string& self) {
    return (std::filesystem::path(self).parent_path() / ".." / "hosts" / "desktop" / "tiny-clinic").string();
}
// Takes a copy, so sorting leaves the caller's order alone. With an even number of values it
// returns the upper of the two middle ones; an empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The picture the encoder is measured on: a PNG given, or the album picture
// a script saves in the real game.
bool realCapture(const std::string& source, const std::string& binary, int width, int height, Image& picture) {
    std::string file = source;
    std::string out;
    // Only a name ending in lower-case ".png" is loaded directly; anything else is taken as a
    // script and played.
    if (source.size() < 4 || source.compare(source.size() - 4, 4, ".png") != 0) {
        // The process id keeps benchmarks running side by side out of each other's folder.
        // Clearing it first makes sure a leftover picture cannot pass for this run's.
        out = (std::filesystem::temp_directory_path() / ("clinic-bench-capture-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(out);
        long peakResidentKb = 0;
        const int status = runGame(binary, {"--headless", "--size", std::to_string(width) + "x" + std::to_string(height),
                                            "--script", source, "--out", out}, false, peakResidentKb);
        // A failing game is only reported here; whether the picture loads decides the result.
        if (status != 0) std::fprintf(stderr, "clinic-bench: '%s' failed (%d)\n", binary.c_str(), status);
        file = out + "/data/0.png";
    }
    const bool ok = picture.initWithImageFile(file);
    // Deleted only after the picture is in memory, and only if this call made the folder, so a PNG
    // given by the user stays.
    if (!out.empty()) std::filesystem::remove_all(out);
    return ok;
}

int benchCapture(Bench& bench, const std::string& self, int argc, char** argv, int arg) {
    std::string source = "bench/album.script";
    std::string binary = defaultBinary(self);
    for (; arg < argc; ++arg) {
        if (std::strcmp(argv[arg], "--binary") == 0 && arg + 1 < argc) binary = argv[++arg];
        else source = argv[arg];
    }
    Image album;
    // Done before any scene is built, so a missing picture ends the run early. The script is
    // played at this context's pixel size, which makes the encoded picture match the surface being
    // measured.
    if (!realCapture(source, binary, bench.context->pixelWidth(), bench.context->pixelHeight(), album)) {
        std::fprintf(stderr, "clinic-bench: no album picture from '%s'\n", source.c_str());
        return 1;
    }
    makeAtlas();
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(240, 220, 200, 255)));
    const Size win = bench.director->getWinSize();
    for (int i = 0; i < 200; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName("cell" + std::to_string(i % 16));
        // Nothing here seeds lrand48, which then starts from its fixed default state, so the
        // layout repeats from run to run.
        s->setPosition(win.width * static_cast<float>(lrand48() % 1000) / 1000.0f,
                       win.height * static_cast<float>(lrand48() % 1000) / 1000.0f);
        scene->addChild(s);
    }
    bench.director->runWithScene(scene);
    // One frame is drawn before the timing starts, so one-off costs of the first draw stay out of
    // the runs.
    bench.director->mainLoop();
    const int runs = 5;
    double render = 0, read = 0;
    std::vector<double> encode, defaultEncode, timeRatio;
    std::size_t bytes = 0, defaultBytes = 0;
    for (int r = 0; r < runs; ++r) {
        Clock::time_point t = Clock::now();
        RefPtr<RenderTexture> picture = RenderTexture::create(win.width, win.height);
        picture->setKeepsContent(false);
        picture->beginWithClear(0, 0, 0, 1);
        scene->visit(bench.renderer, AffineTransform::identity());
        // Sends the queued draws to GL before the wait. Without it, drawing could be left over for
        // end() and be counted as read-back.
        bench.renderer.flush();
        finishGL();
        render += secondsSince(t);
        t = Clock::now();
        picture->end();
        std::unique_ptr<Image> image = picture->newImage();
        read += secondsSince(t);
        // The encoders take turns on the same real picture, so a ratio pairs runs under the same load.
        t = Clock::now();
        bytes = album.encodePng(false).size();
        encode.push_back(secondsSince(t));
        t = Clock::now();
        defaultBytes = defaultPngSize(album);
        defaultEncode.push_back(secondsSince(t));
        // Dividing within a run cancels a load that slows both encoders: 30 ms against 60 ms and
        // 45 ms against 90 ms are both 0.5.
        timeRatio.push_back(encode.back() / defaultEncode.back());
        // Empties the pool in every run, so objects waiting in it do not pile up over the five.
        // The render texture outlives the drain through its RefPtr and is let go at the end of the
        // body.
        AutoreleasePool::current().drain();
    }
    // The GL steps are reported as means of the runs, the encoders as medians. The byte counts
    // come from the last run, but each run encodes the same picture.
    figure("capture_render", render / runs * 1000.0, "ms");
    figure("capture_readback", read / runs * 1000.0, "ms");
    figure("capture_gl_thread", (render + read) / runs * 1000.0, "ms");
    std::printf("album picture: %dx%d pixels\n", album.width(), album.height());
    figure("capture_png_encode_median", median(encode) * 1000.0, "ms");
    figure("capture_file_size", static_cast<double>(bytes), "bytes");
    figure("libpng_default_encode_median", median(defaultEncode) * 1000.0, "ms");
    figure("libpng_default_file_size", static_cast<double>(defaultBytes), "bytes");
    figure("encode_time_ratio_median", median(timeRatio), "x");
    figure("file_size_ratio", static_cast<double>(bytes) / static_cast<double>(defaultBytes), "x");
    return 0;
}

// --- frame: a scene script through the real game ------------------------------

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Nearest rank, rounded: for 200 values and p = 0.99, 0.99 * 199 + 0.5 = 197.51 picks index
    // 197. p = 1.0 picks the last value, the maximum, and the min() guards the upper end.
    const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

// Started without a shell: no path needs quoting. `peakResidentKb` gets the
// child's largest resident set (the kernel's high-water mark, which a
// once-a-frame sample could miss).
int runGame(const std::string& binary, const std::vector<std::string>& args, bool plain, long& peakResidentKb) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // Set in the child after the fork, so the benchmark's own environment stays as it was.
        if (plain) {
            setenv("CLINIC_RENDER_PLAIN", "1", 1);
            setenv("CLINIC_PRELOAD_OFF", "1", 1);
        }
        // execv wants a null-terminated array of mutable pointers but does not write through them,
        // hence the casts. The strings belong to the caller and stay valid until the new program
        // replaces this one.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // The game's own output would mix into the figures; without /dev/null it still runs.
        if (!freopen("/dev/null", "w", stdout)) perror("clinic-bench: /dev/null");
        execv(binary.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and static destructors the
        // child inherited from the benchmark, and the parent sees 127 as the status.
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    // Reaps the child and hands back the resource usage of this child, which waitpid would not. On
    // Linux ru_maxrss is in kilobytes.
    wait4(child, &status, 0, &usage);
    peakResidentKb = usage.ru_maxrss;
    // A child ended by a signal gives -1, the same as a failed fork, so 0 means a normal and
    // successful exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gathers one scene's rows: cost and overdraw get one entry per frame, in the same order, while
// the peaks keep only the largest value seen.
struct SceneFrames {
    std::vector<double> cost, overdraw;
    double peakGpuBytes = 0, peakResidentBytes = 0;
};

// The largest GPU memory any frame of the run held, in bytes.
struct GpuPeak {
    // The third value is the largest sum within one frame, not the sum of the other two: frames of
    // 40 + 10 and 20 + 25 give 40, 25 and 50, not 65.
    double textures = 0, targets = 0, both = 0;
};

// frames.csv by its header: the columns may grow.
bool readFrames(const std::string& file, std::map<std::string, SceneFrames>& scenes, GpuPeak& peak) {
    std::ifstream in(file);
    std::string line;
    // A missing or empty file fails here. A file with only a header succeeds and leaves the map
    // empty.
    if (!std::getline(in, line)) return false;
    std::vector<std::string> header;
    for (std::stringstream cells(line); std::getline(cells, line, ',');) header.push_back(line);
    auto column = [&header](const char* name) {
        // An unknown name gives the header's length, an index past the end of any row no longer
        // than the header, so value() below reads that column as 0.
        return static_cast<int>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const int scene = column("scene"), update = column("update_ms"), draw = column("draw_ms"),
              event = column("event_ms"), overdraw = column("overdraw"), textures = column("texture_bytes"),
              targets = column("target_bytes"), resident = column("rss_bytes");
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        // The stream holds its own copy of the row, so reusing the line variable for the cells
        // does no harm.
        for (std::stringstream row(line); std::getline(row, line, ',');) cells.push_back(line);
        auto value = [&cells](int i) { return i < static_cast<int>(cells.size()) ? std::atof(cells[i].c_str()) : 0.0; };
        // Skips blank or cut-off rows. Without a scene column every row is skipped.
        if (scene >= static_cast<int>(cells.size())) continue;
        SceneFrames& f = scenes[cells[scene]];
        f.cost.push_back(value(update) + value(draw) + value(event));
        f.overdraw.push_back(value(overdraw));
        f.peakGpuBytes = std::max(f.peakGpuBytes, value(textures) + value(targets));
        f.peakResidentBytes = std::max(f.peakResidentBytes, value(resident));
        peak.textures = std::max(peak.textures, value(textures));
        peak.targets = std::max(peak.targets, value(targets));
        peak.both = std::max(peak.both, value(textures) + value(targets));
    }
    return true;
}

// Plays the script in a game process of its own and turns its frames.csv into figures. Returns 2
// for bad arguments, which main answers with the usage text, and 1 when the run gave nothing to
// read.
int benchFrame(int width, int height, const std::string& self, int argc, char** argv, int arg) {
    if (arg >= argc) return 2;
    const std::string script = argv[arg++];
    bool plain = false;
    std::string binary = defaultBinary(self);
    for (; arg < argc; ++arg) {
        if (std::strcmp(argv[arg], "--plain") == 0) plain = true;
        else if (std::strcmp(argv[arg], "--binary") == 0 && arg + 1 < argc) binary = argv[++arg];
        else return 2;
    }
    const std::string out = (std::filesystem::temp_directory_path() / ("clinic-bench-frame-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(out);
    long peakResidentKb = 0;
    const int status = runGame(binary, {"--headless", "--size", std::to_string(width) + "x" + std::to_string(height),
                                        "--script", script, "--out", out}, plain, peakResidentKb);
    std::map<std::string, SceneFrames> scenes;
    GpuPeak peak;
    const bool read = status == 0 && readFrames(out + "/frames.csv", scenes, peak);
    // Removed before the result is checked, so a failed run leaves no folder behind either.
    std::filesystem::remove_all(out);
    if (!read) {
        // A status of 0 in this message means the game ended normally but its frames.csv could not
        // be read.
        std::fprintf(stderr, "clinic-bench: '%s' failed (%d)\n", binary.c_str(), status);
        return 1;
    }
    std::vector<double> all;
    for (const auto& [name, f] : scenes) {
        const std::string n = name;
        figure((n + "_frames").c_str(), static_cast<double>(f.cost.size()), "frames");
        figure((n + "_cost_median").c_str(), percentile(f.cost, 0.5), "ms");
        figure((n + "_cost_p99").c_str(), percentile(f.cost, 0.99), "ms");
        figure((n + "_cost_max").c_str(), percentile(f.cost, 1.0), "ms");
        figure((n + "_overdraw_median").c_str(), percentile(f.overdraw, 0.5), "screens");
        figure((n + "_overdraw_p99").c_str(), percentile(f.overdraw, 0.99), "screens");
        figure((n + "_overdraw_max").c_str(), percentile(f.overdraw, 1.0), "screens");
        figure((n + "_peak_texture_and_target_bytes").c_str(), f.peakGpuBytes / 1e6, "MB");
        figure((n + "_peak_rss").c_str(), f.peakResidentBytes / 1e6, "MB");
        // Pools the frames themselves, so the overall percentiles weigh a scene by its number of
        // frames instead of averaging the scenes' medians.
        all.insert(all.end(), f.cost.begin(), f.cost.end());
    }
    figure("all_cost_median", percentile(all, 0.5), "ms");
    figure("all_cost_p99", percentile(all, 0.99), "ms");
    figure("all_cost_max", percentile(all, 1.0), "ms");
    figure("peak_texture_bytes", peak.textures / 1e6, "MB");
    figure("peak_target_bytes", peak.targets / 1e6, "MB");
    figure("peak_texture_and_target_bytes", peak.both / 1e6, "MB");
    // The kernel's mark for the whole process, unlike the per-scene figures, which come from the
    // rows. Kilobytes of 1024 become megabytes of a million: 200000 KB prints as 204.8.
    figure("peak_rss", peakResidentKb * 1024 / 1e6, "MB");
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: clinic-bench [--size WxH] [--sprite-size P] sprites [N] | dabs [N] | "
                         "capture [PICTURE.png | SCRIPT] [--binary PATH] | frame SCRIPT [--plain] [--binary PATH]\n");
    return 2;
}

} // namespace

// The options are accepted only before the command and in this order, --size and then
// --sprite-size; whatever follows is taken as the command.
int main(int argc, char** argv) {
    int width = 1080, height = 1920;
    int arg = 1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--size") == 0) {
        if (std::sscanf(argv[arg + 1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return usage();
        arg += 2;
    }
    if (arg + 1 < argc && std::strcmp(argv[arg], "--sprite-size") == 0) {
        g_spriteSize = static_cast<float>(std::atof(argv[arg + 1]));
        // Written as a negated test so that NaN is refused along with zero, negative numbers and
        // text that atof turns into 0.
        if (!(g_spriteSize > 0)) return usage();
        arg += 2;
    }
    if (arg >= argc) return usage();
    const std::string command = argv[arg];
    // Handled before a GL context is made, because the drawing happens in the game's process and
    // this one only reads its results.
    if (command == "frame") {
        std::printf("surface: %dx%d pixels\n", width, height);
        const int status = benchFrame(width, height, argv[0], argc, argv, arg + 1);
        return status == 2 ? usage() : status;
    }
    // Missing, zero or non-numeric counts fall back to the defaults below. For capture the
    // argument is a path and this number goes unused.
    const int n = arg + 1 < argc ? std::atoi(argv[arg + 1]) : 0;
    // Log lines go to stderr, which leaves stdout to the figures.
    setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    Bench bench;
    if (!bench.start(width, height)) {
        std::fprintf(stderr, "clinic-bench: no headless GL context\n");
        return 1;
    }
    std::printf("surface: %dx%d pixels\n", width, height);
    if (command == "sprites") return benchSprites(bench, n > 0 ? n : 500);
    if (command == "dabs") return benchDabs(bench, n > 0 ? n : 20000);
    if (command == "capture") return benchCapture(bench, argv[0], argc, argv, arg + 1);
    return usage();
}
