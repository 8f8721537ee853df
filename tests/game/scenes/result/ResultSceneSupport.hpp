#pragma once
// Helpers of the result scene tests: a stand-in patient figure, world boxes, the scene's buttons and captures.

#include "../../toolkit/GameTestSupport.hpp"

#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Image.hpp"
#include "engine/ui/MenuItemSprite.hpp"
#include "game/scenes/result/ResultScene.hpp"

#include <cmath>
#include <string>

namespace gametest {

/// The node's content box in window points (axis-aligned).
inline engine::Rect worldBox(const engine::Node* node) {
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Size s = node->getContentSize();
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(s.width, s.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

/// Picture name of a sprite node, "" for anything else.
inline std::string pictureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite ? sprite->getPictureName() : std::string();
}

/// The first menu item under `root` whose normal picture is `picture`, or null.
inline engine::MenuItemSprite* itemShowing(engine::Node* root, const std::string& picture) {
    if (!root)
        return nullptr;
    if (auto* item = dynamic_cast<engine::MenuItemSprite*>(root)) {
        if (pictureOf(item->getNormalImage()) == picture)
            return item;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::MenuItemSprite* found = itemShowing(child, picture))
            return found;
    }
    return nullptr;
}

/// A stand-in for the treated figure: a plain node at (0, 0) of the picture
/// box holding one red square of 60 points whose lower-left corner is at
/// kFigureCorner (design points).
class ResultTest : public GameTest {
  protected:
    void TearDown() override {
        m_earStage.reset();
        GameTest::TearDown();
    }

    static constexpr float kFigureSide = 60.0f;
    static inline const engine::Vec2 kFigureCorner{60.0f, 100.0f};

    /// Stores the stand-in figure as the carried patient node, inside a layer
    /// that plays the ear scene's stage (so its move is visible); returns it.
    engine::Node* carryFigure() {
        engine::Node* figure = engine::Node::create();
        engine::LayerColor* square =
            engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), kFigureSide, kFigureSide);
        square->setPosition(kFigureCorner);
        figure->addChild(square);
        m_earStage = engine::Layer::create();
        m_earStage->addChild(figure);
        figure->setPosition(engine::Vec2(25, 25));
        GameSharedService::getGameInstance()->m_patientNode = figure;
        return figure;
    }
    /// Builds the result scene the way the ear scene does and runs it (one frame).
    ResultScene* enterResult() {
        engine::Scene* scene = ResultScene::scene();
        EXPECT_TRUE(scene) << "the result scene could not be built";
        runScene(scene);
        m_entered = director()->getTotalTime();
        return static_cast<ResultScene*>(running("ResultScene"));
    }
    void runToSceneTime(double seconds) const { runUntil(m_entered + seconds); }
    /// Taps the middle of `node`'s box.
    static void tapCentreOf(const engine::Node* node) {
        const engine::Rect box = worldBox(node);
        tap(box.midX(), box.midY());
    }
    /// Taps a button that captures the picture, then waits the frame the file
    /// needs: the capture is drawn in the frame after the tap and written by the next.
    static void tapCaptureButton(const engine::Node* node) {
        tapCentreOf(node);
        frames(1);
    }
    /// A design point of the top-left pinned box in window points.
    static engine::Vec2 designToWorld(float x, float y) {
        const float s = std::min(director()->getWinSize().width / 320.0f, director()->getWinSize().height / 480.0f);
        return engine::Vec2(s * x, director()->getWinSize().height - s * 480.0f + s * y);
    }
    /// A design point of the middle-bottom pinned box (the picture layer, like the
    /// face and ear scenes' figure layers) in window points.
    static engine::Vec2 pictureToWorld(float x, float y) {
        const engine::Size win = director()->getWinSize();
        const float s = std::min(win.width / 320.0f, win.height / 480.0f);
        return engine::Vec2(0.5f * (win.width - s * 320.0f) + s * x, s * y);
    }
    /// A written PNG in the writable folder; the test fails when it is missing.
    engine::Image readPicture(const std::string& name) const {
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(writable() + name)) << name << " was not written";
        return image;
    }
    /// The picture's pixel under window point p.
    static engine::Color4B pixelUnder(const engine::Image& image, const engine::Vec2& p) {
        const float scale = director()->getContentScaleFactor();
        return image.pixelAt(int(p.x * scale), image.height() - 1 - int(p.y * scale));
    }

    engine::RefPtr<engine::Layer> m_earStage;
    double m_entered = 0.0;
};

} // namespace gametest
