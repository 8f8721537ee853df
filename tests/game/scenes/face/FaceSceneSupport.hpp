#pragma once

#include <algorithm>
// Helpers of the face scene tests: opening the scene for a patient, dragging tools by real touches, world points.

#include "../../toolkit/GameTestSupport.hpp"

#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/scenes/face/FaceScene.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <cmath>
#include <cstdlib>

namespace gametest {

class FaceSceneTest : public GameTest {
  protected:
    /// Runs the face scene for `patientId`; `seed` (when >= 0) seeds lrand48 first.
    FaceScene* open(int patientId, long seed = -1) {
        if (seed >= 0)
            srand48(seed);
        GameSharedService::getGameInstance()->m_patientId = patientId;
        // Scene tests look at nodes, not pixels: frames need not draw.
        director()->setDrawHook(nullptr);
        director()->runWithScene(FaceScene::scene());
        frames(1);
        m_scene = dynamic_cast<FaceScene*>(running("FaceScene"));
        EXPECT_TRUE(m_scene);
        return m_scene;
    }

    TouchableSprite* tool(int index) const { return m_scene->tray().tools()[index]; }

    /// Where a node's anchor is in the window.
    static engine::Vec2 worldAnchor(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    /// The middle of a node's box in the window.
    static engine::Vec2 worldMiddle(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.midX(), box.midY()));
    }

    /// Finger 0 down on the middle of the tool's touch rectangle (the tool is then held).
    /// (The lamp's middle is off screen: it is taken by the part that peeks in.)
    void grab(const TouchableSprite* t) {
        // A finger can only land on the part of the touch rectangle inside the
        // window (touches starting outside it are ignored): its middle.
        const engine::Rect r = t->getRect();
        const engine::Vec2 a = t->convertToWorldSpace(engine::Vec2(r.minX(), r.minY()));
        const engine::Vec2 b = t->convertToWorldSpace(engine::Vec2(r.maxX(), r.maxY()));
        const engine::Size win = director()->getWinSize();
        const float x0 = std::max(std::min(a.x, b.x), 0.0f), x1 = std::min(std::max(a.x, b.x), win.width);
        const float y0 = std::max(std::min(a.y, b.y), 0.0f), y1 = std::min(std::max(a.y, b.y), win.height);
        m_finger = engine::Vec2(0.5f * (x0 + x1), 0.5f * (y0 + y1));
        touch(0, m_finger.x, m_finger.y);
    }
    /// Moves finger 0 so the held tool's anchor lands on `world` (before its movement limit), one event.
    void moveAnchorTo(const TouchableSprite* t, const engine::Vec2& world) {
        m_finger += world - worldAnchor(t);
        touch(1, m_finger.x, m_finger.y);
    }
    /// Lifts finger 0.
    void release() { touch(2, m_finger.x, m_finger.y); }
    /// Picks the tool up, drags its anchor onto `world` in one step and keeps holding it.
    void dragOnto(int index, const engine::Vec2& world) {
        grab(tool(index));
        moveAnchorTo(tool(index), world);
    }
    /// A small wiggle of the held tool: one more movement event at the same place and one back.
    void wiggle(const TouchableSprite* t) {
        const engine::Vec2 at = worldAnchor(t);
        moveAnchorTo(t, at + engine::Vec2(0.5f, 0.0f));
        moveAnchorTo(t, at);
    }
    static void seconds(double s) { frames(int(std::lround(s * 60.0))); }

    /// Taps a paging arrow and lets the tray finish its slide.
    void page(bool next) {
        engine::MenuItemImage* arrow = next ? m_scene->tray().nextArrow() : m_scene->tray().backArrow();
        const engine::Vec2 at = worldMiddle(arrow);
        tap(at.x, at.y);
        seconds(0.35);
    }

    static std::string picture(const engine::Node* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite ? sprite->getPictureName() : std::string();
    }
    /// Children of `parent` showing `name`.
    static int countPictures(const engine::Node* parent, const std::string& name) {
        int n = 0;
        for (const engine::Node* child : parent->getChildren())
            n += picture(child) == name;
        return n;
    }

    /// Recorded lines that begin with `prefix` (sound lines end with their id).
    static long countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }

    FaceScene* m_scene = nullptr;
    engine::Vec2 m_finger;
};

} // namespace gametest
