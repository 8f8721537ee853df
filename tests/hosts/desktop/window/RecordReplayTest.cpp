// A window session fed with synthetic SDL events is recorded with --record;
// the real binary replays the recording headless and ends in the same scene
// tree and game state.

#include "engine/platform/AppRunner.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "hosts/desktop/app/AppFactory.hpp"
#include "hosts/desktop/app/WindowHost.hpp"
#include "hosts/desktop/driver/SceneDump.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using driver::Json;


namespace {

constexpr int kWidth = 480, kHeight = 800;  // px; the window is 320 x 533.3 points
constexpr float kPixelsPerPoint = kWidth / 320.0f;

/// Window pixels (y down) of a point in window points (y up).
SDL_Point pixels(float x, float y) {
    return {int(x * kPixelsPerPoint + 0.5f), int(kHeight - y * kPixelsPerPoint + 0.5f)};
}

void pushMouse(Uint32 type, float x, float y) {
    SDL_Event e{};
    const SDL_Point p = pixels(x, y);
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = p.x, e.motion.y = p.y, e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = p.x, e.button.y = p.y, e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

void pushFinger(Uint32 type, float fx, float fy) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 42;
    e.tfinger.x = fx, e.tfinger.y = fy;
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void pushWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

/// One step of the session: at frame `frame` (or later), push events.
struct Step {
    long frame;
    std::function<void()> push;
};

std::vector<Step> session() {
    std::vector<Step> steps = {
        {60, [] { pushMouse(SDL_MOUSEBUTTONDOWN, 160, 192); }},  // play
        {61, [] { pushMouse(SDL_MOUSEBUTTONUP, 160, 192); }},
        {150, [] { pushMouse(SDL_MOUSEBUTTONDOWN, 236, 219); }}, // card 4, boy 2
        {151, [] { pushMouse(SDL_MOUSEBUTTONUP, 236, 219); }},
        {220, [] { pushMouse(SDL_MOUSEBUTTONDOWN, 39, 336); }},  // the first tool onto the face
    };
    for (int k = 1; k <= 36; ++k) {
        const float t = k / 36.0f;
        steps.push_back({220 + k, [t] { pushMouse(SDL_MOUSEMOTION, 39 + t * 210.6f, 336 + t * 107); }});
    }
    const std::vector<Step> rest = {
        {230, [] { pushFinger(SDL_FINGERDOWN, 0.5f, 0.5f); }},   // a second finger meanwhile
        {235, [] { pushFinger(SDL_FINGERMOTION, 0.55f, 0.45f); }},
        {240, [] { pushFinger(SDL_FINGERUP, 0.55f, 0.45f); }},
        {257, [] { pushMouse(SDL_MOUSEBUTTONUP, 249.6f, 443); }},
        {280, [] { pushKey(SDLK_s); }},                          // a shake
        {320, [] { pushKey(SDLK_F1); }},                         // the menu key
        {330, [] { pushWindow(SDL_WINDOWEVENT_MINIMIZED); }},    // away and back
        {330, [] { pushWindow(SDL_WINDOWEVENT_RESTORED); }},
        {340, [] { pushMouse(SDL_MOUSEBUTTONDOWN, 290, 468); }}, // next, three tray pages
        {341, [] { pushMouse(SDL_MOUSEBUTTONUP, 290, 468); }},
        {380, [] { pushMouse(SDL_MOUSEBUTTONDOWN, 290, 468); }},
        {381, [] { pushMouse(SDL_MOUSEBUTTONUP, 290, 468); }},
        {420, [] { pushMouse(SDL_MOUSEBUTTONDOWN, 290, 468); }},
        {421, [] { pushMouse(SDL_MOUSEBUTTONUP, 290, 468); }},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return steps;
}

/// The parts of a headless dump a replay must reproduce, taken from the window's game.
Json windowDump(engine::AppRunner& runner) {
    engine::Director* director = engine::Director::getInstance();
    Json stack = Json::array();
    for (const engine::Scene* scene : director->getSceneStack()) stack.push_back(driver::gameSceneClass(scene));
    Json state = driver::automationStateJson(runner.application()->automationState());
    for (const char* key : {"patientId", "musicOn", "patientNode", "insideViewNode"}) {
        if (!state.contains(key)) state[key] = nullptr;
    }
    state["albumCounter"] = engine::UserDefault::instance().getIntegerForKey(PictureSharing::kAlbumCounterKey, 0);
    return {{"sceneStack", stack}, {"state", state}, {"scene", driver::dumpNode(*director->getRunningScene())}};
}

/// Keeps Mesa's GL driver loaded after SDL lets it go. Its globals hold
/// allocations until exit; once the driver is unloaded the leak checker can
/// no longer see them and reports them as leaks.
void keepGLDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path == std::string::npos || line.find("/dri/", path) == std::string::npos) continue;
        if (line.size() < 3 || line.compare(line.size() - 3, 3, ".so") != 0) continue;
        dlopen(line.c_str() + path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(WindowRecording, ReplaysHeadlessToTheSameScenesAndState) {
    const fs::path dir = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "record-replay";
    fs::remove_all(dir);
    fs::create_directories(dir);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The replay is a fresh process: start the game's random numbers where
    // glibc starts them in one (an all-zero state).
    unsigned short fresh[3] = {0, 0, 0};
    ::seed48(fresh);

    desktop::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = 480;
    options.dataDir = (dir / "window-data").string();
    options.language = "en";
    options.recordPath = (dir / "session.script").string();
    const std::vector<Step> steps = session();
    std::size_t next = 0;
    Json live;
    desktop::WindowHooks hooks;
    hooks.beforeFrame = [&](long frames) {
        // One step per turn, so the minimise is handled before the restore is sent.
        if (next < steps.size() && steps[next].frame <= frames) steps[next++].push();
    };
    hooks.afterRun = [&](engine::AppRunner& runner) {
        live = windowDump(runner);
        keepGLDriverLoaded();
    };
    ASSERT_EQ(desktop::runWindowed(options, CLINIC_RESOURCE_DIR, desktop::makeApplication, hooks), 0);
    ASSERT_EQ(next, steps.size()) << "the session ended before all its events were sent";

    const std::string recorded = readText(options.recordPath);
    for (const char* line : {"\ndown 0 ", "\ndown 1 ", "\nmove 1 ", "\nup 1 ", "\nup 0 ", "\naccel 2 0 0\n",
                             "\naccel 0 -1 0\n", "\nkey menu\n", "\nbackground\nforeground\n", "\nwait "}) {
        EXPECT_NE(recorded.find(line), std::string::npos) << "no '" << line << "' in\n" << recorded;
    }
    EXPECT_EQ(recorded.rfind("# Tiny Clinic session recorded ", 0), 0u) << recorded.substr(0, 200);
    EXPECT_EQ(live["sceneStack"], Json::array({"EarScene"})) << "the session reached the ear scene";
    std::ofstream(dir / "window-end.json") << live.dump(1) << '\n'; // beside the replay's, for a diff

    std::ofstream(dir / "replay.script") << recorded << "dump end\n";
    const std::string command = std::string("'") + CLINIC_BINARY_DIR + "/hosts/desktop/tiny-clinic' --headless --size " +
                                std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --script '" +
                                (dir / "replay.script").string() + "' --out '" + (dir / "replay").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Json replayed = Json::parse(readText(dir / "replay" / "end.json"));
    EXPECT_EQ(replayed["frame"], 480);
    EXPECT_EQ(replayed["sceneStack"], live["sceneStack"]);
    EXPECT_EQ(replayed["state"], live["state"]);
    EXPECT_EQ(replayed["scene"], live["scene"]) << "the scene trees differ: diff " << (dir / "window-end.json")
                                                << " " << (dir / "replay" / "end.json");
}

namespace {

void resizeWindow(int width, int height) { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height); }

/// The ear scene of session(), then the result: an album save the desktop
/// cannot keep (its picture folder cannot be made), window sizes no replay
/// accepts, and a second failed save at the launch size again.
std::vector<Step> failedSavesAndExtremeSizes() {
    std::vector<Step> steps = session();
    const std::vector<Step> rest = {
        {470, [] { pushMouse(SDL_MOUSEBUTTONDOWN, 290, 473); }}, // next: the result
        {471, [] { pushMouse(SDL_MOUSEBUTTONUP, 290, 473); }},
        {560, [] { pushMouse(SDL_MOUSEBUTTONDOWN, 215, 36.4f); }}, // album
        {561, [] { pushMouse(SDL_MOUSEBUTTONUP, 215, 36.4f); }},
        {600, [] { resizeWindow(10, 10); }},
        {610, [] { resizeWindow(1, 1); }},
        {620, [] { resizeWindow(8200, 300); }},
        {630, [] { resizeWindow(kWidth, kHeight); }},
        {660, [] { pushMouse(SDL_MOUSEBUTTONDOWN, 215, 36.4f); }}, // album again
        {661, [] { pushMouse(SDL_MOUSEBUTTONUP, 215, 36.4f); }},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

} // namespace

TEST(WindowRecording, FailedSavesAndSizesNoReplayTakesStillReplayToTheSameState) {
    const fs::path dir = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "record-replay-failures";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "not-a-folder") << "the album folder would have to be made inside this file";
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_PICTURES_DIR", (dir / "not-a-folder").c_str(), 1);
    unsigned short fresh[3] = {0, 0, 0};
    ::seed48(fresh);

    desktop::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = 720;
    options.dataDir = (dir / "window-data").string();
    options.language = "en";
    options.recordPath = (dir / "session.script").string();
    const std::vector<Step> steps = failedSavesAndExtremeSizes();
    std::size_t next = 0;
    Json live;
    desktop::WindowHooks hooks;
    hooks.beforeFrame = [&](long frames) {
        if (next < steps.size() && steps[next].frame <= frames) steps[next++].push();
    };
    hooks.afterRun = [&](engine::AppRunner& runner) {
        live = windowDump(runner);
        keepGLDriverLoaded();
    };
    const int status = desktop::runWindowed(options, CLINIC_RESOURCE_DIR, desktop::makeApplication, hooks);
    ::unsetenv("XDG_PICTURES_DIR");
    ASSERT_EQ(status, 0);
    ASSERT_EQ(next, steps.size());

    const std::string recorded = readText(options.recordPath);
    EXPECT_EQ(live["sceneStack"], Json::array({"ResultScene"})) << "the session reached the result";
    EXPECT_EQ(live["state"]["albumCounter"], 0) << "both saves failed";
    for (const char* line : {"\nalbum-reply 0\n", "\nresize 16 16\n", "\nresize 4096 300\n"})
        EXPECT_NE(recorded.find(line), std::string::npos) << "no '" << line << "' in\n" << recorded;
    // The answer comes one frame after the tap that asked for it (the
    // picture is drawn in that frame), before anything else.
    const std::size_t tap = recorded.find("\nup 0 215.3");
    ASSERT_NE(tap, std::string::npos) << recorded;
    const std::string oneFrameThenAnswer = "\nwait 0.0166666667\nalbum-reply 0\n";
    EXPECT_EQ(recorded.compare(recorded.find('\n', tap + 1), oneFrameThenAnswer.size(), oneFrameThenAnswer), 0)
        << recorded.substr(tap, 80);
    std::ofstream(dir / "window-end.json") << live.dump(1) << '\n';

    std::ofstream(dir / "replay.script") << recorded << "dump end\n";
    const std::string command = std::string("'") + CLINIC_BINARY_DIR + "/hosts/desktop/tiny-clinic' --headless --size " +
                                std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --script '" +
                                (dir / "replay.script").string() + "' --out '" + (dir / "replay").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Json replayed = Json::parse(readText(dir / "replay" / "end.json"));
    EXPECT_EQ(replayed["frame"], 720);
    EXPECT_EQ(replayed["sceneStack"], live["sceneStack"]);
    EXPECT_EQ(replayed["state"], live["state"]);
    EXPECT_EQ(replayed["scene"], live["scene"]) << "the scene trees differ: diff " << (dir / "window-end.json")
                                                << " " << (dir / "replay" / "end.json");
}
