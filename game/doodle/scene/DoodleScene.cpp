#include "game/doodle/scene/DoodleScene.hpp"

#include <cmath>

#include "engine/base/Log.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "game/core/bridge/LoadingIndicator.hpp"
#include "game/doodle/support/LayoutScale.hpp"

namespace doodle {

using engine::Vec2;

namespace {
const char* const kAtlases[] = {"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist",
                                "DrawResources/stamp/stamp.plist"};

float topBarHeight() { return DoodleScene::kTopBarHeight * LayoutScale::s_scale; }
} // namespace

std::vector<std::string> DoodleScene::picturesShown() {
    std::vector<std::string> pictures(std::begin(kAtlases), std::end(kAtlases));
    pictures.push_back("DrawResources/ui/draw_xdt.png");
    pictures.push_back("DrawResources/brush/pen_brush_1.png");
    return pictures;
}

engine::Scene* DoodleScene::scene(DoodleSceneDelegate* delegate) {
    engine::Scene* scene = engine::Scene::create();
    if (DoodleScene* layer = create(delegate))
        scene->addChild(layer);
    return scene;
}

DoodleScene* DoodleScene::create(DoodleSceneDelegate* delegate) {
    LoadingIndicator::showLoadingIndicator();
    DoodleScene* layer = engine::createWith<DoodleScene>(&DoodleScene::initWithDelegate, delegate);
    // A failed build must not leave the busy indicator over the game.
    if (!layer)
        LoadingIndicator::hideLoadingIndicator();
    return layer;
}

bool DoodleScene::initWithDelegate(DoodleSceneDelegate* delegate) {
    m_drawDelegate = delegate;
    return init();
}

bool DoodleScene::init() {
    if (!Layer::init())
        return false;
    setKeypadEnabled(true);
    m_selectedButtonType = DrawTopBar::kSelectedPen;
    m_penData = PenDataControl();
    m_stampIndex = 0;
    m_eraserScale = 3.0f;
    m_openPopLayer = nullptr;
    setTouchEnabled(true);
    for (const char* atlas : kAtlases)
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
    buildTopBar();
    loadBackground();
    buildCanvas();
    if (!m_drawTopBar || !m_drawPenCanvas)
        return false;
    loadBrush();
    LoadingIndicator::hideLoadingIndicator();
    return true;
}

DoodleScene::~DoodleScene() {
    removeCanvasFromDispatcher();
    m_doodleCoverNode = nullptr;
    for (const char* atlas : kAtlases)
        engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(atlas);
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    engine::TextureCache::instance().removeUnusedTextures();
}

void DoodleScene::buildTopBar() {
    const engine::Size size = getContentSize();
    m_drawTopBar = DrawTopBar::create(size.width, topBarHeight());
    if (!m_drawTopBar)
        return;
    m_drawTopBar->setContentSize(engine::Size(size.width, topBarHeight()));
    m_drawTopBar->setAnchorPoint(Vec2(0, 0));
    m_drawTopBar->setPosition(Vec2(0, size.height - topBarHeight()));
    loadTopbarPenButton();
    loadTopbarStampButton();
    if (engine::ControlButton* back = m_drawTopBar->getBackButton())
        back->addTargetWithActionForControlEvents(this, &DoodleScene::backButtonPressedCallback,
                                                  engine::kControlEventTouchUpInside);
    if (engine::ControlButton* eraser = m_drawTopBar->getEraserButton())
        eraser->addTargetWithActionForControlEvents(this, &DoodleScene::eraserButtonPressedCallback,
                                                    engine::kControlEventTouchUpInside);
    addChild(m_drawTopBar, 3);
}

void DoodleScene::buildCanvas() {
    const engine::Size size = canvasSize();
    DrawPenCanvas* canvas = DrawPenCanvas::create(size.width, size.height);
    if (!canvas)
        return;
    canvas->setPosition(picturePlace());
    if (DoodleSceneDelegate* delegate = getDrawDelegate()) {
        engine::Node* cover = delegate->coverDoodleNode(this);
        if (cover) {
            setDoodleCoverNode(cover);
            cover->removeFromParentAndCleanup(true);
        }
        canvas->setStartNode(cover);
    }
    addChild(canvas, 2);
    m_drawPenCanvas = canvas;
}

void DoodleScene::loadBackground() {
    if (m_backgroundNode && m_backgroundNode->getParent())
        m_backgroundNode->removeFromParentAndCleanup(true);
    DoodleSceneDelegate* delegate = getDrawDelegate();
    engine::Node* node = delegate ? delegate->backgroundNode(this) : nullptr;
    if (!node)
        return;
    setBackgroundNode(node);
    node->removeFromParentAndCleanup(true);
    node->setPosition(picturePlace());
    addChild(node, 1);
}

// Whole pixels below the top bar, from the window's bottom edge: the canvas
// then starts on a whole pixel and its textures hold exactly its points, so
// every copy of the drawing lands texel on texel.
engine::Size DoodleScene::canvasSize() const {
    const engine::Size size = getContentSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    auto wholePixels = [scale](float points) { return std::floor(points * scale + 1e-3f) / scale; };
    return engine::Size(wholePixels(size.width), wholePixels(size.height - topBarHeight()));
}

Vec2 DoodleScene::picturePlace() const {
    const engine::Size canvas = canvasSize();
    return Vec2(canvas.width * 0.5f, canvas.height * 0.5f);
}

// The drawing leaves as a texture of the canvas's own size with the canvas
// drawn at its middle: texel for texel a copy. The result scene shows it where
// the canvas was, and the next visit paints it back at the canvas's middle,
// so however often the child goes back and forth the strokes stay sharp and
// where they were drawn.
void DoodleScene::saveCanvas() {
    engine::Renderer* renderer = engine::Renderer::current();
    const engine::Size size = canvasSize();
    engine::RenderTexture* cover = engine::RenderTexture::create(size.width, size.height);
    if (!cover || !renderer || !m_drawPenCanvas)
        return;
    cover->getSprite()->getTexture()->setAliasTexParameters(true);
    cover->beginWithClear(0, 0, 0, 0);
    m_drawPenCanvas->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    m_drawPenCanvas->visit(*renderer, engine::AffineTransform::identity());
    cover->end();
    m_drawPenCanvas->setPosition(picturePlace());
    setDoodleCoverNode(cover);
}

void DoodleScene::backButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    // A second back (button and key in one frame) must not hand over or pop twice.
    if (m_leaving)
        return;
    m_leaving = true;
    saveCanvas();
    if (DoodleSceneDelegate* delegate = getDrawDelegate())
        delegate->didDoodleFinish(m_backgroundNode.get(), m_doodleCoverNode.get());
    else if (m_drawDelegate.expired())
        engine::log("DOODLE", "the scene that lent the picture is gone; the drawing is dropped");
    engine::Director::getInstance()->popScene();
}

void DoodleScene::keyBackClicked() {
    if (m_openPopLayer)
        return;
    backButtonPressedCallback(nullptr, engine::kControlEventTouchUpInside);
}

void DoodleScene::registerWithTouchDispatcher() {
    if (m_drawPenCanvas)
        engine::Director::getInstance()->getTouchDispatcher()->addStandardDelegate(m_drawPenCanvas, 0);
}

void DoodleScene::unregisterWithTouchDispatcher() { removeCanvasFromDispatcher(); }

// Not virtual: the destructor calls it, when no override may run any more.
void DoodleScene::removeCanvasFromDispatcher() {
    if (m_drawPenCanvas)
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(
            static_cast<engine::StandardTouchDelegate*>(m_drawPenCanvas));
}

} // namespace doodle
