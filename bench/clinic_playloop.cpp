// clinic-playloop: resident memory of the real game over many full play-throughs, headless.
//
//   clinic-playloop [--loops N] [--size WxH] [--resources DIR] [--every K] SCRIPT OUT
//
// Plays SCRIPT (one whole loop from the title back to the title; its
// screenshot and dump lines are skipped) N times (default 60) in one game
// process on the fixed clock, and prints after loops 1, 10, 20, ... N the
// resident memory and the live engine objects and cached textures, then the
// growth per loop between loop 10 and loop N (resident memory is read after
// giving freed heap pages back). A figure, not a verdict.

#include "engine/base/Ref.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/storage/NotificationCenter.hpp"
#include "game/core/app/AppDelegate.hpp"
#include "hosts/desktop/driver/HeadlessHost.hpp"
#include "hosts/desktop/script/Script.hpp"
#include "hosts/desktop/script/ScriptRunner.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives freed heap pages back first, so that what stays resident is what is still held.
long residentKilobytes() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

int usage() {
    std::fprintf(stderr, "usage: clinic-playloop [--loops N] [--size WxH] [--resources DIR] [--every K] SCRIPT OUT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int loops = 60, width = 480, height = 800, every = 10, arg = 1;
    std::string resources = CLINIC_RESOURCE_DIR;
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        if (std::strcmp(argv[arg], "--loops") == 0) loops = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--every") == 0) every = std::max(1, std::atoi(argv[arg + 1]));
        else if (std::strcmp(argv[arg], "--resources") == 0) resources = argv[arg + 1];
        else if (std::strcmp(argv[arg], "--size") != 0 ||
                 std::sscanf(argv[arg + 1], "%dx%d", &width, &height) != 2)
            return usage();
    }
    if (argc - arg != 2 || loops < 10) return usage();
    std::string text, error;
    if (!driver::readScriptFile(argv[arg], text, error)) {
        std::fprintf(stderr, "clinic-playloop: %s\n", error.c_str());
        return 2;
    }
    const driver::ParsedScript parsed = driver::parseScript(text);
    if (parsed.error) {
        std::fprintf(stderr, "clinic-playloop: %s: %s\n", argv[arg], parsed.error->c_str());
        return 2;
    }
    std::vector<driver::ScriptCommand> loop;
    for (const driver::ScriptCommand& c : parsed.commands) {
        if (c.kind != driver::ScriptCommand::Kind::Screenshot && c.kind != driver::ScriptCommand::Kind::Dump)
            loop.push_back(c);
    }

    driver::HeadlessConfig config;
    config.width = width;
    config.height = height;
    config.outDir = argv[arg + 1];
    config.resourceDir = resources;
    driver::HeadlessHost host(config, [] { return std::make_unique<AppDelegate>(); });
    if (!host.start(error)) {
        std::fprintf(stderr, "clinic-playloop: %s\n", error.c_str());
        return 1;
    }
    driver::ScriptRunner runner(host);
    long at10 = 0;
    for (int i = 1; i <= loops; ++i) {
        const std::string failure = runner.run(loop);
        if (!failure.empty()) {
            std::fprintf(stderr, "clinic-playloop: loop %d: %s\n", i, failure.c_str());
            return 2;
        }
        if (i == 1 || i % every == 0 || i == loops) {
            const long rss = residentKilobytes();
            if (i == 10) at10 = rss;
            std::printf("loop %d: rss %ld KB, heap in use %zu KB, live objects %lld, textures %zu, observers %zu, frames %d\n",
                        i, rss, mallinfo2().uordblks / 1024,
                        static_cast<long long>(engine::Ref::liveObjectCount()),
                        engine::TextureCache::instance().count(),
                        engine::NotificationCenter::instance().observerCount(), host.framesRun());
            std::fflush(stdout);
        }
    }
    const long atEnd = residentKilobytes();
    std::printf("rss after loop 10: %ld KB\nrss after loop %d: %ld KB\ngrowth per loop (10..%d): %.1f KB\n", at10,
                loops, atEnd, loops, double(atEnd - at10) / (loops - 10));
    return 0;
}
