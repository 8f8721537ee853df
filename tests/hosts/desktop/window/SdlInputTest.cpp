// The window's input rules, fed synthetic SDL events with no window: what
// reaches the game through the Director, and that the recorder writes the same.

#include "engine/core/input/Acceleration.hpp"
#include "engine/core/input/AccelerometerDelegate.hpp"
#include "engine/core/input/KeypadDelegate.hpp"
#include "engine/core/input/StandardTouchDelegate.hpp"
#include "engine/core/input/Touch.hpp"
#include "engine/core/input/TouchSet.hpp"
#include "engine/core/scene/Director.hpp"
#include "hosts/desktop/app/SdlInput.hpp"
#include "hosts/desktop/script/ScriptRecorder.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using desktop::SdlInput;
using driver::scriptNumber;
using Lines = std::vector<std::string>;

/// The game's side: every touch, key and sample the Director hands on, written
/// in the recorder's words so the two logs compare line for line.
class GameInput : public engine::StandardTouchDelegate,
                  public engine::KeypadDelegate,
                  public engine::AccelerometerDelegate {
public:
    Lines lines;

    void touchesBegan(engine::TouchSet* touches, engine::Event*) override { log("down", *touches); }
    void touchesMoved(engine::TouchSet* touches, engine::Event*) override { log("move", *touches); }
    void touchesEnded(engine::TouchSet* touches, engine::Event*) override { log("up", *touches); }
    void touchesCancelled(engine::TouchSet* touches, engine::Event*) override { log("cancel", *touches); }
    void keyBackClicked() override { lines.push_back("key back"); }
    void keyMenuClicked() override { lines.push_back("key menu"); }
    void didAccelerate(engine::Acceleration* a) override {
        lines.push_back("accel " + scriptNumber(a->x) + " " + scriptNumber(a->y) + " " + scriptNumber(a->z));
    }

private:
    void log(const char* verb, const engine::TouchSet& touches) {
        for (const engine::Touch* t : touches) {
            lines.push_back(std::string(verb) + " " + std::to_string(t->getID()) + " " +
                            scriptNumber(t->getLocation().x) + " " + scriptNumber(t->getLocation().y));
        }
    }
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x, e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 buttons = SDL_BUTTON_LMASK, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.state = buttons;
    e.motion.x = x, e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float fx, float fy) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = fx, e.tfinger.y = fy;
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

/// A reading in m/s^2, as SDL reports an accelerometer.
SDL_Event sensor(SDL_SensorID which, float x, float y, float z) {
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    e.sensor.which = which;
    e.sensor.data[0] = x, e.sensor.data[1] = y, e.sensor.data[2] = z;
    return e;
}

SDL_Event focusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->getKeypadDispatcher()->addDelegate(&m_game);
        director->getAccelerometer()->setDelegate(&m_game);
        useWindow({320, 480}, {320, 480});
    }

    void TearDown() override {
        engine::Director* director = engine::Director::getInstance();
        director->getTouchDispatcher()->removeAllDelegates();
        director->getKeypadDispatcher()->removeDelegate(&m_game);
        director->getAccelerometer()->setDelegate(nullptr);
    }

    /// A window of `units` window units drawing into `pixels`; the game
    /// launched in `launchPixels` (the same unless the window was resized since).
    void useWindow(engine::Size units, engine::Size pixels, engine::Size launchPixels = {}) {
        m_units = units;
        m_pixels = pixels;
        engine::Director* director = engine::Director::getInstance();
        director->setDesignWidth(320.0f); // the game's, as AppRunner would give it
        director->setFrameSize(launchPixels.width > 0 ? launchPixels.width : pixels.width,
                               launchPixels.height > 0 ? launchPixels.height : pixels.height);
        director->resizeFrame(pixels.width, pixels.height);
    }

    /// A fresh input (no pointer held, no shake) and fresh logs; touches
    /// the dispatcher still held from an earlier one are forgotten.
    SdlInput& freshInput() {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->removeAllDelegates();
        touches->addStandardDelegate(&m_game, 0);
        m_game.lines.clear();
        m_recorded.clear();
        m_input.reset();
        m_recorder = std::make_unique<driver::ScriptRecorder>([this](const std::string& line) { m_recorded.push_back(line); });
        m_input = std::make_unique<SdlInput>(window(), m_recorder.get());
        return *m_input;
    }

    SdlInput::Window window() {
        SdlInput::Window window;
        window.windowUnits = [this] { return m_units; };
        window.pixels = [this] { return m_pixels; };
        window.toggleFullscreen = [this] { ++m_fullscreenToggles; };
        return window;
    }

    void feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) m_input->handle(e);
    }

    /// The game got `expected` and the recorder wrote the same lines; both logs start over.
    void expectHeard(const Lines& expected) {
        EXPECT_EQ(m_game.lines, expected) << "what reached the game";
        EXPECT_EQ(m_recorded, expected) << "what the recorder wrote";
        m_game.lines.clear();
        m_recorded.clear();
    }

    GameInput m_game;
    Lines m_recorded;
    std::unique_ptr<driver::ScriptRecorder> m_recorder;
    std::unique_ptr<SdlInput> m_input;
    engine::Size m_units, m_pixels;
    int m_fullscreenToggles = 0;
};

/// What the game hears over the thirty frames of a shake: sideways jolts of
/// 2 g either way, then a device at rest.
Lines shakeSamples() {
    Lines samples;
    for (int k = 0; k < 29; ++k) samples.push_back(k % 2 ? "accel -2 0 0" : "accel 2 0 0");
    samples.push_back("accel 0 -1 0");
    return samples;
}

TEST_F(SdlInputTest, TheLeftMouseButtonIsOneTouchOnAHighDensityWindow) {
    // 320 x 480 window units in 640 x 960 pixels: a window unit is a point.
    useWindow({320, 480}, {640, 960});
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        Lines heard;
    };
    const std::vector<Case> cases = {
        {"press, drag, lift",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 80, 240), mouseMotion(100, 200), mouseButton(SDL_MOUSEBUTTONUP, 100, 200)},
         {"down 0 80 240", "move 0 100 280", "up 0 100 280"}},
        {"a move with the button up is no drag",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 80, 240), mouseMotion(90, 240, 0), mouseButton(SDL_MOUSEBUTTONUP, 80, 240)},
         {"down 0 80 240", "up 0 80 240"}},
        {"moves and lifts with no press before are nothing",
         {mouseMotion(100, 200), mouseButton(SDL_MOUSEBUTTONUP, 100, 200)},
         {}},
        {"other buttons are nothing",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 80, 240, SDL_BUTTON_RIGHT),
          mouseMotion(90, 240, SDL_BUTTON_RMASK), mouseButton(SDL_MOUSEBUTTONUP, 80, 240, SDL_BUTTON_RIGHT)},
         {}},
        // Even while the real mouse holds its touch.
        {"a touch screen's mouse events are left to its fingers",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 20, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONDOWN, 80, 240), mouseMotion(90, 240, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, 80, 240)},
         {"down 0 80 240", "up 0 80 240"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshInput();
        feed(c.events);
        expectHeard(c.heard);
    }
}

TEST_F(SdlInputTest, FingerFractionsLandOnTheDesignThroughPixelsAndTheFit) {
    struct Case {
        const char* what;
        engine::Size units, pixels, launchPixels;
        float fx, fy;
        const char* down;
    };
    const std::vector<Case> cases = {
        // Twice the pixels per window unit: the pixel ratio and the fit cancel out.
        {"high density", {320, 480}, {640, 960}, {}, 0.25f, 0.5f, "down 0 80 240"},
        // Launched 640 x 960, widened to 1280 x 960: 320 px bars left and right.
        {"letterboxed", {1280, 960}, {1280, 960}, {640, 960}, 0.5f, 0.25f, "down 0 160 360"},
        {"letterboxed at high density", {640, 480}, {1280, 960}, {640, 960}, 0.75f, 0.5f, "down 0 320 240"},
        // In the margin left of the box: recorded as it happened, but no part of the scene hears it.
        {"in a margin, outside the box", {1280, 960}, {1280, 960}, {640, 960}, 0.125f, 0.5f, "down 0 -80 240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useWindow(c.units, c.pixels, c.launchPixels);
        freshInput();
        feed({finger(SDL_FINGERDOWN, 5, c.fx, c.fy)});
        if (c.fx > 0.2f) {
            expectHeard({c.down});
            continue;
        }
        EXPECT_TRUE(m_game.lines.empty()) << "a touch that starts in a margin reaches nothing";
        EXPECT_EQ(m_recorded, Lines{c.down});
        m_game.lines.clear();
        m_recorded.clear();
    }
}

TEST_F(SdlInputTest, FingersAndTheMouseHoldTheirOwnIds) {
    SdlInput& input = freshInput();
    // SDL finger ids are any 64-bit value; a finger numbered -1 is not the mouse.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 160, 240));
    input.handle(finger(SDL_FINGERDOWN, -1, 0.25f, 0.25f));
    input.handle(finger(SDL_FINGERDOWN, 9, 0.75f, 0.75f));
    input.handle(finger(SDL_FINGERMOTION, -1, 0.25f, 0.5f));
    input.handle(finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f)); // never came down
    input.handle(finger(SDL_FINGERUP, -1, 0.25f, 0.5f));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 160, 200));
    expectHeard({"down 0 160 240", "down 1 80 360", "down 2 240 120", "move 1 80 240", "up 1 80 240",
                 "up 0 160 280"});
}

TEST_F(SdlInputTest, LosingTheFocusCancelsEveryHeldPointerWhereItLastWas) {
    SdlInput& input = freshInput();
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 80, 240));
    input.handle(finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERMOTION, 42, 0.5f, 0.25f));
    expectHeard({"down 0 80 240", "down 1 160 240", "move 1 160 360"});

    input.handle(focusLost());
    expectHeard({"cancel 0 80 240", "cancel 1 160 360"});

    // The pointers are free again: a late lift is nothing, a new press starts over at id 0.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 80, 240));
    input.handle(finger(SDL_FINGERUP, 42, 0.5f, 0.25f));
    input.handle(focusLost());
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 40, 40));
    expectHeard({"down 0 40 440"});
}

TEST_F(SdlInputTest, BackAndMenuKeysOnceEachAndNoRepeats) {
    struct Case {
        const char* what;
        SDL_Keycode key;
        Uint8 repeat;
        Lines heard;
        int fullscreenToggles;
    };
    const std::vector<Case> cases = {
        {"Escape", SDLK_ESCAPE, 0, {"key back"}, 0},
        {"Backspace", SDLK_BACKSPACE, 0, {"key back"}, 0},
        {"AC Back", SDLK_AC_BACK, 0, {"key back"}, 0},
        {"F1", SDLK_F1, 0, {"key menu"}, 0},
        {"Menu", SDLK_MENU, 0, {"key menu"}, 0},
        {"Escape repeated", SDLK_ESCAPE, 1, {}, 0},
        {"F1 repeated", SDLK_F1, 1, {}, 0},
        {"F11", SDLK_F11, 0, {}, 1},
        {"F11 repeated", SDLK_F11, 1, {}, 0},
        {"A", SDLK_a, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshInput();
        m_fullscreenToggles = 0;
        feed({key(c.key, c.repeat)});
        expectHeard(c.heard);
        EXPECT_EQ(m_fullscreenToggles, c.fullscreenToggles);
    }
}

TEST_F(SdlInputTest, SKeyShakesForThirtyFramesAndEndsAtRest) {
    SdlInput& input = freshInput();
    input.handle(key(SDLK_s));
    expectHeard({}); // the shake runs with the frames
    for (int frame = 0; frame < 31; ++frame) input.feedShake();
    expectHeard(shakeSamples());

    // Holding S down does not start it again.
    input.handle(key(SDLK_s, 1));
    input.feedShake();
    expectHeard({});
}

TEST_F(SdlInputTest, AccelerometerReadingsArriveInGExceptDuringAShake) {
    constexpr float g = float(SDL_STANDARD_GRAVITY);
    SdlInput& input = freshInput();
    input.handle(sensor(7, 0.5f * g, 0, -g));
    expectHeard({}); // no accelerometer chosen yet

    input.listenToSensor(7);
    input.handle(sensor(7, 0.5f * g, 0, -g));
    input.handle(sensor(8, g, g, g)); // another sensor
    expectHeard({"accel 0.5 0 -1"});

    // Through the shake, to its last frame, real readings would cut it short.
    input.handle(key(SDLK_s));
    for (int frame = 0; frame < 30; ++frame) {
        input.feedShake();
        if (frame < 29) input.handle(sensor(7, g, 0, 0));
    }
    input.handle(sensor(7, 0, g, 0));
    Lines heard = shakeSamples();
    heard.push_back("accel 0 1 0");
    expectHeard(heard);
}

TEST_F(SdlInputTest, WithoutARecorderTheGameStillHearsEverything) {
    freshInput();
    SdlInput input(window(), nullptr);
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 80, 240));
    input.handle(focusLost());
    input.handle(key(SDLK_ESCAPE));
    input.handle(key(SDLK_s));
    for (int frame = 0; frame < 30; ++frame) input.feedShake();
    Lines heard = {"down 0 80 240", "cancel 0 80 240", "key back"};
    for (const std::string& sample : shakeSamples()) heard.push_back(sample);
    EXPECT_EQ(m_game.lines, heard);
    EXPECT_TRUE(m_recorded.empty());
}

} // namespace
