/*
 * Builds a one-scene application around a ball that responds to touch and accelerometer input.
 * Launching creates a scene with one layer and hands it to the director; from then on the layer's
 * callbacks do the work. They share no ball pointer: each looks the ball up by its tag among the
 * layer's children, and does nothing if it is gone. Background and foreground calls stop and
 * restart animation and music as a pair.
 */
#include "tests/support/demo/DemoApplication.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Log.hpp"
#include "engine/core/input/Touch.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "game/core/bridge/ExitConfirm.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace demo {

namespace {

constexpr int kBallPixels = 64;
constexpr int kBallTag = 1;

/// A soft-edged orange disc with a dark outline, drawn into pixels.
engine::Texture2D* makeBallTexture() {
    std::vector<std::uint8_t> rgba(kBallPixels * kBallPixels * 4);
    // The centre lies between the two middle pixels, at 31.5, and the radius is 31, which leaves a
    // thin transparent margin inside the 64-pixel square.
    const float c = (kBallPixels - 1) * 0.5f, r = kBallPixels * 0.5f - 1.0f;
    for (int y = 0; y < kBallPixels; ++y) {
        for (int x = 0; x < kBallPixels; ++x) {
            const float d = std::hypot(x - c, y - c);
            // Opacity falls from 1 to 0 over the last pixel of the radius: a distance of 30.5
            // gives 0.5, stored as 127, and the corners clamp to 0.
            const float alpha = std::clamp(r - d, 0.0f, 1.0f);
            const bool outline = d > r - 4.0f;
            std::uint8_t* p = &rgba[(y * kBallPixels + x) * 4];
            p[0] = outline ? 90 : 255;
            // Only distances up to 27 reach the shaded branch, so green runs from about 208 near
            // the centre down to 157 and stays within a byte.
            p[1] = outline ? 40 : std::uint8_t(150 + 60 * (1.0f - d / r));
            p[2] = outline ? 20 : 60;
            p[3] = std::uint8_t(alpha * 255.0f);
        }
    }
    engine::Image image;
    if (!image.initWithRawData(rgba.data(), kBallPixels, kBallPixels, false)) return nullptr;
    return engine::Texture2D::createWithImage(image, 2.0f);
}

/// The demo's one layer; its own class so dumps and frames.csv name it.
class DemoLayer : public engine::Layer {
public:
    static DemoLayer* create() { return engine::createAndInit<DemoLayer>(); }
    const char* className() const override { return "DemoLayer"; }

    bool init() override {
        if (!Layer::init()) return false;
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        addChild(engine::LayerColor::create(engine::Color4B(255, 214, 150, 255), win.width, win.height), -1);
        engine::Sprite* ball = engine::Sprite::createWithTexture(makeBallTexture());
        if (!ball) return false;
        ball->setPosition(win.width * 0.5f, win.height * 0.5f);
        // The tag must match the lookups in follow() and didAccelerate(), or the ball stops
        // responding without any error.
        addChild(ball, 1, kBallTag);
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setAccelerometerEnabled(true);
        return true;
    }

    // Accepts a touch wherever it lands, not just on the ball, which jumps there at once.
    bool touchBegan(engine::Touch* touch, engine::Event*) override {
        follow(touch);
        return true;
    }
    void touchMoved(engine::Touch* touch, engine::Event*) override { follow(touch); }
    void keyBackClicked() override { showExitConfirmDlg(); }
    void didAccelerate(engine::Acceleration* a) override {
        // Sets the angle outright instead of adding to it, so readings do not accumulate: x = 0.5
        // gives 22.5 and x = -2 gives -90.
        if (engine::Node* ball = getChildByTag(kBallTag)) ball->setRotation(float(a->x) * 45.0f);
    }

private:
    void follow(engine::Touch* touch) {
        if (engine::Node* ball = getChildByTag(kBallTag)) ball->setPosition(touch->getLocation());
    }

    template <typename T, typename... Args>
    friend T* engine::createAndInit(Args&&... args);
};

} // namespace

bool DemoApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    engine::Scene* scene = engine::Scene::create();
    DemoLayer* layer = DemoLayer::create();
    // Checked before either pointer is used, so a failed launch returns without running a scene.
    if (!scene || !layer) return false;
    scene->addChild(layer);
    director->runWithScene(scene);
    engine::logInfo("DEMO", "running the engine demo");
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::instance().pauseBackgroundMusic();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::instance().resumeBackgroundMusic();
}

std::vector<engine::AutomationValue> DemoApplication::automationState() const {
    return {{"demo", true}};
}

} // namespace demo
