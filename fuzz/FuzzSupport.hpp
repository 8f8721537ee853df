#pragma once
// FuzzSupport: what the fuzz harnesses share: a scratch folder, a quiet log, one GL context.

#include "engine/assets/FileUtils.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/HeadlessGLContext.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzzsupport {

/// A folder of this process, made on first use and set as the resource root
/// and writable folder, so parsers that read files by name find the input there.
inline const std::string& scratchDir() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/clinic-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        std::string path = made;
        engine::FileUtils::instance().setResourceRoot(path);
        engine::FileUtils::instance().setWritablePath(path);
        // Parsers log every malformed input; thousands of lines a second would drown the fuzzer.
        engine::setLogSink([](const std::string&) {});
        return path;
    }();
    return dir;
}

/// Writes the input as `name` in the scratch folder; returns its full path.
inline std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = scratchDir() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

/// The headless GL context and renderer, made once (pictures become textures).
inline void ensureGL() {
    static std::unique_ptr<engine::HeadlessGLContext> context;
    static std::unique_ptr<engine::Renderer> renderer;
    if (context) return;
    context = engine::HeadlessGLContext::create(64, 64);
    if (!context) std::abort();
    renderer = std::make_unique<engine::Renderer>();
    if (!renderer->init()) std::abort();
}

/// "sheet.png" in the scratch folder, the picture the atlas and particle seeds
/// name: a small real PNG, written once.
inline void writeSheet() {
    static bool written = false;
    if (written) return;
    std::vector<std::uint8_t> rgba(32 * 32 * 4, 200);
    engine::Image image;
    if (!image.initWithRawData(rgba.data(), 32, 32, false) ||
        !image.saveToFile(scratchDir() + "/sheet.png", false))
        std::abort();
    written = true;
}

/// Ends one input: frees what the autorelease pool holds.
inline void drain() { engine::AutoreleasePool::current().drain(); }

} // namespace fuzzsupport
