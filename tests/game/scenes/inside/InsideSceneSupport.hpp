#pragma once
// Helpers of the inside-view tests: opening the scene, going back and in again, dragging tools by real touches.

#include "../../toolkit/GameTestSupport.hpp"

#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/scenes/ear/EarScene.hpp"
#include "game/scenes/inside/BugSprite.hpp"
#include "game/scenes/inside/InsideScene.hpp"
#include "game/scenes/inside/StatefulSprite.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gametest {

class InsideSceneTest : public GameTest {
  protected:
    static constexpr float kWindowHeight = 320.0f * 800.0f / 480.0f; // 480 x 800 surface

    /// Runs the inside view for `patientId`; `seed` (when >= 0) seeds lrand48 first.
    InsideScene* open(int patientId, long seed = -1) {
        if (seed >= 0)
            srand48(seed);
        GameSharedService* state = GameSharedService::getGameInstance();
        state->m_patientId = patientId;
        if (!state->m_patientNode)
            state->m_patientNode = engine::Layer::create();
        director()->setDrawHook(nullptr);
        director()->runWithScene(InsideScene::scene());
        m_opened = true;
        frames(1);
        return current();
    }
    /// The inside view for patient 1 built afresh: opened on the first call, replaced after that
    /// (a table of cases runs each case in a new scene without a second runWithScene).
    InsideScene* openAgain() {
        if (!m_opened)
            return open(1);
        director()->replaceScene(InsideScene::scene());
        frames(1);
        return current();
    }
    InsideScene* current() {
        m_scene = dynamic_cast<InsideScene*>(running("InsideScene"));
        EXPECT_TRUE(m_scene);
        return m_scene;
    }
    /// The back button as a child taps it; the ear scene replaces this one at once.
    void tapBack() {
        const engine::Vec2 at = worldMiddle(m_scene->backButton());
        tap(at.x, at.y);
        m_scene = nullptr;
    }
    /// Back to the ear scene and in again (a fresh InsideScene on the saved content).
    InsideScene* revisit() {
        tapBack();
        EXPECT_TRUE(running("EarScene"));
        director()->replaceScene(InsideScene::scene());
        frames(1);
        return current();
    }

    static engine::Vec2 worldAnchor(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    static engine::Vec2 worldMiddle(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.midX(), box.midY()));
    }
    /// A content item's position in the window.
    engine::Vec2 worldOf(const engine::Node* item) const { return worldAnchor(item); }

    /// Finger `id` down on a part of `t`'s touch rectangle that is on screen
    /// (the tray tools stand mostly below the bottom edge).
    void grab(const TouchableSprite* t, int id = 0) {
        const engine::Rect r = t->getRect();
        engine::Vec2 w = t->convertToWorldSpace(engine::Vec2(r.midX(), r.midY()));
        w.x = std::clamp(w.x, 3.0f, 317.0f);
        w.y = std::clamp(w.y, 3.0f, kWindowHeight - 3.0f);
        const engine::Vec2 local = t->convertToNodeSpace(w);
        EXPECT_TRUE(r.containsPoint(local)) << "no visible part of the tool to grab";
        m_fingers[id] = w;
        touch(0, w.x, w.y, id);
    }
    /// Moves finger `id` so that `local` (a point in the tool's own space) lands on `world`, one event.
    void moveLocalTo(const TouchableSprite* t, const engine::Vec2& local, const engine::Vec2& world, int id = 0) {
        m_fingers[id] += world - t->convertToWorldSpace(local);
        touch(1, m_fingers[id].x, m_fingers[id].y, id);
    }
    /// Moves finger `id` so the tool's anchor (its position) lands on `world`.
    void moveAnchorTo(const TouchableSprite* t, const engine::Vec2& world, int id = 0) {
        m_fingers[id] += world - worldAnchor(t);
        touch(1, m_fingers[id].x, m_fingers[id].y, id);
    }
    void release(int id = 0) { touch(2, m_fingers[id].x, m_fingers[id].y, id); }
    static void seconds(double s) { frames(int(std::lround(s * 60.0))); }

    /// The lamp's burning spot in the lamp's own space.
    engine::Vec2 burnSpot() const {
        engine::Sprite* beam = m_scene->tools().beam();
        return beam->getPosition() + engine::Vec2(0.0f, 0.822f * beam->getContentSize().height);
    }
    /// Children of the content node with tags first .. first + count - 1.
    int countTags(int first, int count) const {
        int n = 0;
        for (int tag = first; tag < first + count; ++tag)
            n += m_scene->content().node()->getChildByTag(tag) != nullptr;
        return n;
    }
    static long countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    static float distance(const engine::Vec2& a, const engine::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

    InsideScene* m_scene = nullptr;
    bool m_opened = false;
    engine::Vec2 m_fingers[4];
};

} // namespace gametest
