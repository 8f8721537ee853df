#include "hosts/desktop/app/SdlInput.hpp"

#include "engine/base/Log.hpp"
#include "engine/core/scene/Director.hpp"
#include "hosts/desktop/script/ScriptRecorder.hpp"

#include <algorithm>

namespace desktop {

namespace {

constexpr std::int64_t kMouseKey = -1; ///< the mouse's key among SDL finger ids
constexpr int kShakeFrames = 30;       ///< 0.5 s at 60 frames per second
constexpr double kShakeG = 2.0;

} // namespace

SdlInput::~SdlInput() {
    if (m_accelerometer) SDL_SensorClose(m_accelerometer);
}

void SdlInput::openAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        m_accelerometer = SDL_SensorOpen(i);
        if (m_accelerometer) {
            engine::logInfo("HOST", "accelerometer: %s", SDL_SensorGetName(m_accelerometer));
            listenToSensor(SDL_SensorGetInstanceID(m_accelerometer));
            return;
        }
    }
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN: handleMouseButton(event.button, true); break;
    case SDL_MOUSEBUTTONUP: handleMouseButton(event.button, false); break;
    case SDL_MOUSEMOTION: handleMouseMotion(event.motion); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_SENSORUPDATE: handleSensor(event.sensor); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelHeldPointers();
        break;
    default: break;
    }
}

void SdlInput::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    engine::Director* director = engine::Director::getInstance();
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        if (m_recorder && !director->getModalOverlay()) m_recorder->keyBack();
        director->handleKeyBack();
        break;
    case SDLK_F1:
    case SDLK_MENU:
        if (m_recorder && !director->getModalOverlay()) m_recorder->keyMenu();
        director->handleKeyMenu();
        break;
    case SDLK_s: m_shakeFramesLeft = kShakeFrames; break;
    case SDLK_F11: m_window.toggleFullscreen(); break;
    default: break;
    }
}

void SdlInput::handleMouseButton(const SDL_MouseButtonEvent& event, bool down) {
    // Touch screens also send mouse events; their fingers arrive on their own.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const engine::Vec2 point = windowToPoints(float(event.x), float(event.y));
    if (down) {
        if (auto id = m_slots.acquire(kMouseKey)) touch(Phase::Began, *id, point);
    } else if (auto id = m_slots.release(kMouseKey)) {
        touch(Phase::Ended, *id, point);
    }
}

void SdlInput::handleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || !(event.state & SDL_BUTTON_LMASK)) return;
    if (auto id = m_slots.find(kMouseKey)) touch(Phase::Moved, *id, windowToPoints(float(event.x), float(event.y)));
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& event) {
    // Finger positions are fractions of the window, y down.
    const engine::Size window = m_window.windowUnits();
    const engine::Vec2 point = windowToPoints(event.x * window.width, event.y * window.height);
    const std::int64_t key = std::int64_t(event.fingerId) & 0x7fffffffffffffffLL;
    if (event.type == SDL_FINGERDOWN) {
        if (auto id = m_slots.acquire(key)) touch(Phase::Began, *id, point);
    } else if (event.type == SDL_FINGERMOTION) {
        if (auto id = m_slots.find(key)) touch(Phase::Moved, *id, point);
    } else if (auto id = m_slots.release(key)) {
        touch(Phase::Ended, *id, point);
    }
}

void SdlInput::handleSensor(const SDL_SensorEvent& event) {
    // A running shake stands for the device: a real reading would cut it short.
    if (event.which != m_sensorId || m_shakeFramesLeft > 0) return;
    const double g = SDL_STANDARD_GRAVITY;
    accelerate(event.data[0] / g, event.data[1] / g, event.data[2] / g);
}

void SdlInput::cancelHeldPointers() {
    // A pointer that leaves with the focus never lifts: cancel what it held.
    for (int id : m_slots.releaseAll()) touch(Phase::Cancelled, id, m_lastPoint[id]);
}

void SdlInput::feedShake() {
    if (m_shakeFramesLeft <= 0) return;
    --m_shakeFramesLeft;
    // Alternating sideways jolts, then a device at rest, so the game sees the shake end.
    const double x = m_shakeFramesLeft == 0 ? 0.0 : (m_shakeFramesLeft % 2 ? kShakeG : -kShakeG);
    const double y = m_shakeFramesLeft == 0 ? -1.0 : 0.0;
    accelerate(x, y, 0.0);
}

void SdlInput::touch(Phase phase, int id, engine::Vec2 point) {
    engine::Director* director = engine::Director::getInstance();
    m_lastPoint[id] = point;
    // A press on the game's dialog is not the scene's: the recording writes
    // what the dialog was answered (the host's listeners), so only the
    // scene's touches are recorded, and one the dialog cut off ends as a cancel.
    const bool toDialog = director->getModalOverlay() != nullptr;
    switch (phase) {
    case Phase::Began: director->handleTouchesBegin({&id, 1}, {&point, 1}); break;
    case Phase::Moved: director->handleTouchesMove({&id, 1}, {&point, 1}); break;
    case Phase::Ended: director->handleTouchesEnd({&id, 1}, {&point, 1}); break;
    case Phase::Cancelled: director->handleTouchesCancel({&id, 1}, {&point, 1}); break;
    }
    if (!m_recorder) return;
    if (toDialog) {
        if (phase == Phase::Began || !m_recordedDown[id]) return;
        phase = Phase::Cancelled;
    }
    m_recordedDown[id] = phase == Phase::Began || phase == Phase::Moved;
    switch (phase) {
    case Phase::Began: m_recorder->touchDown(id, point); break;
    case Phase::Moved: m_recorder->touchMove(id, point); break;
    case Phase::Ended: m_recorder->touchUp(id, point); break;
    case Phase::Cancelled: m_recorder->touchCancel(id, point); break;
    }
}

void SdlInput::accelerate(double x, double y, double z) {
    engine::Director::getInstance()->handleAcceleration({x, y, z, SDL_GetTicks() / 1000.0});
    if (m_recorder) m_recorder->accelerate(x, y, z);
}

engine::Vec2 SdlInput::windowToPoints(float x, float y) const {
    // Window units -> drawable pixels (larger on a high-density display), then
    // the engine's fit, the same one the drawing uses.
    const engine::Size window = m_window.windowUnits();
    const engine::Size pixels = m_window.pixels();
    const float toPixelsX = pixels.width / std::max(window.width, 1.0f);
    const float toPixelsY = pixels.height / std::max(window.height, 1.0f);
    return engine::Director::getInstance()->convertFramePixelsToGL(x * toPixelsX, y * toPixelsY);
}

} // namespace desktop
