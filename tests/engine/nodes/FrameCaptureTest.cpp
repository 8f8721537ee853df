// Captures asked for between frames, drawn in the next draw pass and handed over after it.

#include "../render/GLTestSupport.hpp"

#include "engine/base/Ref.hpp"
#include "engine/nodes/FrameCapture.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/RenderFrame.hpp"
#include "engine/nodes/RenderTargetPool.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"

#include <cmath>

using namespace engine;

namespace {

/// Notes every time it is drawn, into whichever target.
struct DrawNote : Node {
    std::vector<std::string>* log = nullptr;
    void draw(Renderer&, const AffineTransform&) override { log->push_back("drawn"); }
};

class FrameCaptureTest : public enginetest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        AutoreleasePool::current().drain();
        m_liveBefore = Ref::liveObjectCount();
        Director* director = Director::getInstance();
        director->setDesignWidth(320.0f);
        director->setFrameSize(kWidth, kHeight);
        director->setFixedClock(true);
        RenderFrame::install(*director, renderer(), context());
    }
    void TearDown() override {
        FrameCapture::dropPending();
        Director::getInstance()->end();
        RenderTargetPool::instance().purgeUnused();
        Director::getInstance()->setDrawHook(nullptr);
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::current().drain();
        EXPECT_EQ(Ref::liveObjectCount(), m_liveBefore) << "objects leaked by the test";
        GLTest::TearDown();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop();
    }
    /// A backdrop and a picture layer (a red square and a note of each draw)
    /// to capture, and a button above them that the capture leaves out.
    Scene* captureScene() {
        Scene* scene = Scene::create();
        m_backdrop = LayerColor::create(Color4B(0, 0, 255, 255));
        m_picture = Node::create();
        LayerColor* square = LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
        square->setPosition(20, 30);
        m_picture->addChild(square);
        auto* note = new DrawNote();
        note->autorelease();
        note->log = &m_log;
        m_picture->addChild(note);
        LayerColor* button = LayerColor::create(Color4B(0, 255, 0, 255), 60, 60);
        button->setPosition(200, 300);
        scene->addChild(m_backdrop);
        scene->addChild(m_picture);
        scene->addChild(button);
        return scene;
    }
    std::vector<Node*> layers() const { return {m_backdrop, m_picture}; }
    /// The capture as it was taken inside the touch before: drawn and read back on the spot.
    std::unique_ptr<Image> immediateCapture(Size points, float scale) {
        RefPtr<RenderTexture> picture = RenderTexture::create(std::floor(points.width), std::floor(points.height), scale);
        picture->setKeepsContent(false);
        picture->setPosition(Vec2(0.5f * std::floor(points.width), 0.5f * std::floor(points.height)));
        picture->beginWithClear(0, 0, 0, 0);
        for (Node* layer : layers()) layer->visit(renderer(), AffineTransform::identity());
        picture->end();
        return picture->newImage();
    }

    Node* m_backdrop = nullptr;
    Node* m_picture = nullptr;
    std::vector<std::string> m_log;

private:
    std::int64_t m_liveBefore = 0;
};

} // namespace

TEST_F(FrameCaptureTest, ATouchOnlyAsksTheNextDrawPassDrawsItAndThePictureComesAfterTheFrame) {
    Director* director = Director::getInstance();
    director->runWithScene(captureScene());
    frames(1);
    m_log.clear();
    const Size points = director->getWinSize();
    struct Case {
        const char* name;
        float scale;
    };
    for (const Case& c : {Case{"one pixel a point", 1.0f}, Case{"two pixels a point", 2.0f}}) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Image> expected = immediateCapture(points, c.scale);
        ASSERT_TRUE(expected);
        m_log.clear();
        std::unique_ptr<Image> got;
        int deliveries = 0;
        // What a save button's touch handler does now.
        FrameCapture::request(layers(), points, c.scale, [&](std::unique_ptr<Image> picture) {
            ++deliveries;
            got = std::move(picture);
            m_log.push_back("handed over");
        });
        EXPECT_TRUE(m_log.empty()) << "nothing drawn inside the touch";
        EXPECT_EQ(FrameCapture::pendingCount(), 1u);
        frames(1);
        // The capture pass, then the window, then the hand-over.
        EXPECT_EQ(m_log, (std::vector<std::string>{"drawn", "drawn", "handed over"}));
        ASSERT_EQ(deliveries, 1);
        ASSERT_TRUE(got);
        ASSERT_EQ(got->width(), expected->width());
        ASSERT_EQ(got->height(), expected->height());
        EXPECT_TRUE(got->data() == expected->data()) << "the same pixels as the capture taken on the spot";
        // Not an empty picture: the square and the backdrop, never the button.
        const int x = int(50 * c.scale), yTop = got->height() - 1 - int(60 * c.scale);
        EXPECT_EQ(got->pixelAt(x, yTop), Color4B(255, 0, 0, 255));
        EXPECT_EQ(got->pixelAt(got->width() - 1 - int(20 * c.scale), got->height() / 2), Color4B(0, 0, 255, 255));
        EXPECT_EQ(got->pixelAt(int(230 * c.scale), got->height() - 1 - int(330 * c.scale)), Color4B(0, 0, 255, 255));
        frames(2);
        EXPECT_EQ(deliveries, 1) << "handed over once";
    }
}

// The scene may leave before the draw pass: what was asked for is drawn all
// the same, once; a capture asked for by a hand-over waits for the next pass.
TEST_F(FrameCaptureTest, LayersAreKeptUntilDrawnAndAHandOversRequestWaitsForTheNextPass) {
    Director* director = Director::getInstance();
    director->runWithScene(captureScene());
    frames(1);
    const Size points = director->getWinSize();
    const std::unique_ptr<Image> expected = immediateCapture(points, 1.0f);
    const RefPtr<Node> backdrop(m_backdrop), picture(m_picture); // for the requests after the scene is gone
    std::vector<std::unique_ptr<Image>> got;
    FrameCapture::request(layers(), points, 1.0f, [&](std::unique_ptr<Image> picture) {
        got.push_back(std::move(picture));
        FrameCapture::request(layers(), points, 1.0f,
                              [&](std::unique_ptr<Image> again) { got.push_back(std::move(again)); });
    });
    director->replaceScene(Scene::create()); // the capture's scene is gone by the draw pass
    frames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(FrameCapture::pendingCount(), 1u);
    frames(1);
    ASSERT_EQ(got.size(), 2u);
    for (const std::unique_ptr<Image>& picture : got) {
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->data() == expected->data());
    }
    // A request never drawn is released by dropPending without a call.
    bool called = false;
    FrameCapture::request(layers(), points, 1.0f, [&](std::unique_ptr<Image>) { called = true; });
    FrameCapture::dropPending();
    frames(1);
    EXPECT_FALSE(called);
}
