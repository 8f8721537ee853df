#include "game/toolkit/ScreenLayout.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/AffineTransform.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/core/input/Touch.hpp"
#include "engine/core/input/TouchSet.hpp"
#include "engine/nodes/FrameCapture.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PngFileWriter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "game/core/bridge/AlbumCounter.hpp"
#include "game/core/bridge/GlThreadQueue.hpp"
#include "game/core/bridge/LoadingIndicator.hpp"
#include "game/core/bridge/PictureSharing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

// The window's sharpness, but never under one pixel per point: a window
// shrunk to a stamp still mails the whole design box, 320 x 480 pixels at least.
float capturePixelsPerPoint() { return std::max(engine::Director::getInstance()->getContentScaleFactor(), 1.0f); }

// Anchor, scale, then the lower-left corner of the scaled box.
void placeLayer(engine::Node* layer, const engine::Size& design, float fractionX, bool top) {
    if (!layer)
        return;
    const engine::Size win = windowSize();
    const float s = ScreenLayout::calculateFitScaleTimes(design);
    layer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    layer->setScale(s);
    const float x = fractionX * (win.width - s * design.width);
    const float y = top ? win.height - s * design.height : 0.0f;
    layer->setPosition(engine::Vec2(x, y));
}

} // namespace

std::string ScreenLayout::albumFileName() {
    return AlbumCounter::nextFileName();
}

float ScreenLayout::calculateFitScaleTimes(const engine::Size& designSize) {
    const engine::Size win = windowSize();
    return std::min(win.width / designSize.width, win.height / designSize.height);
}

float ScreenLayout::calculateFillScaleTimes(const engine::Size& designSize) {
    const engine::Size win = windowSize();
    return std::max(win.width / designSize.width, win.height / designSize.height);
}

void ScreenLayout::scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& designSize) {
    placeLayer(layer, designSize, 0.0f, false);
}

void ScreenLayout::scaleLayerToRightbottom(engine::Node* layer, const engine::Size& designSize) {
    placeLayer(layer, designSize, 1.0f, false);
}

void ScreenLayout::scaleLayerToLeftTop(engine::Node* layer, const engine::Size& designSize) {
    placeLayer(layer, designSize, 0.0f, true);
}

void ScreenLayout::scaleLayerToRightTop(engine::Node* layer, const engine::Size& designSize) {
    placeLayer(layer, designSize, 1.0f, true);
}

void ScreenLayout::scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& designSize) {
    placeLayer(layer, designSize, 0.5f, true);
}

void ScreenLayout::scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& designSize) {
    placeLayer(layer, designSize, 0.5f, false);
}

void ScreenLayout::scaleFigureLayerToMiddleBottom(engine::Node* layer, const engine::Size& designSize) {
    if (!layer)
        return;
    // A 480 x 800 phone's window, 320 x 533.3 points: the shortest the figure keeps its full fit for.
    constexpr float kHeadroomHeight = 320.0f * 800.0f / 480.0f;
    const engine::Size win = windowSize();
    const float s = std::min(calculateFitScaleTimes(designSize), win.height / kHeadroomHeight);
    layer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    layer->setScale(s);
    layer->setPosition(engine::Vec2(0.5f * (win.width - s * designSize.width), 0.0f));
}

engine::Vec2 ScreenLayout::windowPointOfBackground(const engine::Vec2& onPicture) {
    const engine::Size win = windowSize();
    const engine::Size design(320.0f, 480.0f);
    const float fill = calculateFillScaleTimes(design);
    return engine::Vec2(0.5f * win.width + fill * (onPicture.x - 0.5f * design.width),
                        0.5f * win.height + fill * (onPicture.y - 0.5f * design.height));
}

engine::Vec2 ScreenLayout::getLocationByTouchesInNode(const engine::TouchSet* touches, const engine::Node* node) {
    const engine::Touch* touch = touches ? touches->anyObject() : nullptr;
    if (!touch)
        return engine::Vec2();
    const engine::Vec2 glPoint = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    return node ? node->convertToNodeSpace(glPoint) : glPoint;
}

std::string ScreenLayout::convertIntToString(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

std::unique_ptr<engine::Image> ScreenLayout::renderScreen(const std::string& fileName,
                                                         const std::vector<engine::Node*>& nodes) {
    engine::Renderer* renderer = engine::Renderer::current();
    const engine::Size win = windowSize();
    const float pixelsPerPoint = capturePixelsPerPoint();
    engine::RefPtr<engine::RenderTexture> picture =
        renderer ? engine::RenderTexture::create(std::floor(win.width), std::floor(win.height), pixelsPerPoint)
                 : nullptr;
    if (!picture) {
        engine::log("CAPTURE", "cannot capture '%s': no render texture", fileName.c_str());
        return nullptr;
    }
    // Used once: no copy for a lost context is needed.
    picture->setKeepsContent(false);
    picture->setPosition(engine::Vec2(0.5f * win.width, 0.5f * win.height));
    picture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    for (engine::Node* node : nodes) {
        if (node)
            node->visit(*renderer, engine::AffineTransform::identity());
    }
    picture->end();
    std::unique_ptr<engine::Image> image = picture->newImage();
    if (!image)
        engine::log("RENDERTEXTURE", "cannot read back '%s'", fileName.c_str());
    return image;
}

bool ScreenLayout::saveScreenToFile(const std::string& fileName, const std::vector<engine::Node*>& nodes) {
    std::unique_ptr<engine::Image> image = renderScreen(fileName, nodes);
    return image && image->saveToFile(engine::FileUtils::instance().getWritablePath() + fileName, false);
}

namespace {
int s_capturesInFlight = 0;
} // namespace

int ScreenLayout::capturesInFlight() { return s_capturesInFlight; }

namespace {

void captureFinished(const std::string& path, bool written,
                     const std::function<void(const std::string&, bool)>& then) {
    if (then)
        then(path, written);
    if (--s_capturesInFlight == 0)
        LoadingIndicator::hideLoadingIndicator();
}

// The worker sees only the pixels and the path; the rest happens back on the GL thread.
void writeCapture(std::unique_ptr<engine::Image> picture, const std::string& path,
                  const std::function<void(const std::string&, bool)>& then) {
    if (!picture) {
        captureFinished(path, false, then);
        return;
    }
    engine::PngFileWriter::instance().write(
        std::move(*picture), path, false, [path, then](bool written, const std::string& error) {
            GlThreadQueue::instance().post([path, then, written, error] {
                if (!written)
                    engine::log("FILE", "cannot write '%s': %s", path.c_str(), error.c_str());
                captureFinished(path, written, then);
            });
        });
}

} // namespace

void ScreenLayout::captureScreenThen(const std::string& fileName, const std::vector<engine::Node*>& nodes,
                                    std::function<void(const std::string& fullPath, bool written)> then) {
    const std::string path = engine::FileUtils::instance().getWritablePath() + fileName;
    // The child sees at once that the button was heard, although the picture
    // is only drawn in the next frame's draw pass.
    if (s_capturesInFlight++ == 0)
        LoadingIndicator::showLoadingIndicator();
    engine::FrameCapture::request(nodes, windowSize(), capturePixelsPerPoint(),
                                  [path, then = std::move(then)](std::unique_ptr<engine::Image> picture) {
                                      writeCapture(std::move(picture), path, then);
                                  });
}

void ScreenLayout::save(engine::Ref*) {
    PictureSharing::saveToAlbumWithFile(engine::FileUtils::instance().getWritablePath() + albumFileName());
}

void ScreenLayout::mail(engine::Ref*) {
    engine::TextureCache::instance().removeUnusedTextures();
    PictureSharing::shareByEmailWithFile(engine::FileUtils::instance().getWritablePath() + "screen.png");
}
