#pragma once
// DoodleSceneSupport: a stand-in result scene that lends its picture to the doodle scene and takes the drawing back.

#include "DoodleTestSupport.hpp"

#include "engine/nodes/LayerColor.hpp"
#include "game/doodle/scene/DoodleScene.hpp"

namespace doodletest {

/// Plays the result scene's part of the round trip: a blue picture node
/// (320 x 480, centred at (160, 240)) lent as the background, the last drawing
/// kept and lent again, both put back on its own scene. A Ref, as the doodle
/// scene watches its delegate's life.
class TestDelegate : public engine::Ref, public doodle::DoodleSceneDelegate {
  public:
    TestDelegate() {
        m_scene = engine::Scene::create();
        m_picture = engine::Node::create();
        m_picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_picture->setContentSize(engine::Size(320, 480));
        m_picture->setPosition(engine::Vec2(160, 240));
        m_picture->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 320, 480), -500);
        m_scene->addChild(m_picture);
    }
    engine::Node* backgroundNode(doodle::DoodleScene*) override {
        ++backgroundCalls;
        return m_picture;
    }
    engine::Node* coverDoodleNode(doodle::DoodleScene*) override {
        ++coverCalls;
        return m_drawing.get();
    }
    void didDoodleFinish(engine::Node* background, engine::Node* cover) override {
        ++finishCalls;
        finishedWithParentless = cover && !cover->getParent();
        if (!background)
            return;
        background->removeFromParentAndCleanup(true);
        background->setPosition(engine::Vec2(160, 240));
        m_scene->addChild(background, 0);
        m_drawing = cover;
        if (cover) {
            cover->setPosition(background->getPosition());
            m_scene->addChild(cover, 100);
        }
    }
    engine::Scene* scene() const { return m_scene; }
    engine::Node* picture() const { return m_picture; }
    engine::RenderTexture* drawing() const { return dynamic_cast<engine::RenderTexture*>(m_drawing.get()); }
    void forget() {
        m_drawing = nullptr;
        m_picture = nullptr;
        m_scene = nullptr;
    }

    int backgroundCalls = 0;
    int coverCalls = 0;
    int finishCalls = 0;
    bool finishedWithParentless = false;

  private:
    engine::RefPtr<engine::Scene> m_scene;
    engine::RefPtr<engine::Node> m_picture;
    engine::RefPtr<engine::Node> m_drawing;
};

/// The result scene running, with the doodle scene pushed over it on demand.
class DoodleSceneTest : public DoodleTest {
  protected:
    void SetUp() override {
        DoodleTest::SetUp();
        m_delegate = std::make_unique<TestDelegate>();
        director()->runWithScene(m_delegate->scene());
        frames(1);
    }
    void TearDown() override {
        director()->end();
        m_delegate->forget();
        m_delegate.reset(); // a Ref too: gone before the leak count
        DoodleTest::TearDown();
    }
    /// Pushes a new doodle scene and lets it appear.
    doodle::DoodleScene* open() {
        director()->pushScene(doodle::DoodleScene::scene(m_delegate.get()));
        frames(1);
        m_doodle = dynamic_cast<doodle::DoodleScene*>(findByClass(director()->getRunningScene(), "DoodleScene"));
        EXPECT_TRUE(m_doodle);
        return m_doodle;
    }
    doodle::DrawTopBar* bar() const { return m_doodle->getDrawTopBar(); }
    engine::Color4B canvasAt(int x, int y) {
        return pixelOf(m_doodle->getDrawPenCanvas()->getRenderTexture(), x, y);
    }
    /// Taps a top bar button and lets a menu drop in completely.
    void press(engine::Node* button) {
        tapNode(button);
        seconds(0.5);
    }

    std::unique_ptr<TestDelegate> m_delegate;
    doodle::DoodleScene* m_doodle = nullptr;
};

} // namespace doodletest
