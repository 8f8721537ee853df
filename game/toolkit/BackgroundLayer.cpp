#include "game/toolkit/BackgroundLayer.hpp"

#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/toolkit/ScreenLayout.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Far more copies than any window needs (a 8192 x 16 strip takes about 40):
// a bound against a degenerate picture size, not a layout rule.
constexpr int kMostCopiesASide = 64;

// A hundredth of a point short of an edge is on it: rounding never adds a copy.
constexpr float kEdgeSlack = 0.01f;

// The range of tile indices, the picture's own at 0, that covers [from, to].
void tileRange(float centre, float tile, float from, float to, int& first, int& last) {
    first = std::max(-kMostCopiesASide, int(std::floor((from + kEdgeSlack - centre) / tile + 0.5f)));
    last = std::min(kMostCopiesASide, int(std::ceil((to - kEdgeSlack - centre) / tile - 0.5f)));
}

} // namespace

BackgroundLayer* BackgroundLayer::layerWithFile(const std::string& fileName) {
    return layerWithTexture(engine::TextureCache::instance().addImage(fileName));
}

BackgroundLayer* BackgroundLayer::layerWithTexture(engine::Texture2D* texture) {
    BackgroundLayer* layer = new BackgroundLayer();
    if (!layer->initWithTexture(texture)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool BackgroundLayer::initWithFile(const std::string& fileName) {
    return initWithTexture(engine::TextureCache::instance().addImage(fileName));
}

bool BackgroundLayer::initWithTexture(engine::Texture2D* texture) {
    if (!engine::Layer::init())
        return false;
    // Without a picture there is nothing to show; the scene goes on without its background.
    engine::Sprite* background = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (!background) {
        engine::log("BGLAYER", "no background: the picture could not be loaded");
        return false;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addChild(background, 0);
    background->setPosition(engine::Vec2(0.5f * win.width, 0.5f * win.height));
    background->setScale(ScreenLayout::calculateFillScaleTimes(DesignBox::size()));
    m_background = background;
    return true;
}

void BackgroundLayer::hangFromTop() {
    if (!m_background)
        return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size picture = DesignBox::size();
    const float scale = win.width / picture.width;
    m_background->setScale(scale);
    m_background->setPosition(engine::Vec2(0.5f * win.width, win.height - 0.5f * scale * picture.height));
    m_coveredArea = engine::Rect(); // the copies follow at the next frame
}

void BackgroundLayer::hangWallOverFloor(float floorHeight) {
    if (!m_background || m_floor)
        return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size picture = DesignBox::size();
    const float scale = win.width / picture.width;
    if (scale * picture.height >= win.height || !(floorHeight > 0.0f) || floorHeight >= picture.height) {
        hangFromTop();
        return;
    }
    // Texture rectangles count from the picture's top.
    const engine::Rect wall(0.0f, 0.0f, picture.width, picture.height - floorHeight);
    m_background->setTextureRect(wall);
    m_background->setScale(scale);
    m_background->setPosition(engine::Vec2(0.5f * win.width, win.height - 0.5f * scale * wall.size.height));
    m_floor = engine::Sprite::createWithTexture(m_background->getTexture());
    if (m_floor) {
        m_floor->setTextureRect(engine::Rect(0.0f, wall.size.height, picture.width, floorHeight));
        m_floor->setScale(scale);
        m_floor->setPosition(engine::Vec2(0.5f * win.width, 0.5f * scale * floorHeight));
        addChild(m_floor, 0);
    }
    m_coveredArea = engine::Rect(); // the copies follow at the next frame
}

void BackgroundLayer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentWorld) {
    if (m_background && isVisible()) {
        const engine::Rect area = visibleAreaInLayer();
        if (!(area.origin == m_coveredArea.origin && area.size == m_coveredArea.size))
            continueOver(area);
    }
    engine::Layer::visit(renderer, parentWorld);
}

// The window's visible area (box points, margins included) in this layer's points.
engine::Rect BackgroundLayer::visibleAreaInLayer() const {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 a = convertToNodeSpace(origin);
    const engine::Vec2 b = convertToNodeSpace(engine::Vec2(origin.x + size.width, origin.y + size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

// Mirrored copies on a grid around the picture: a copy an odd number of
// steps away is flipped on that axis, so neighbours share their edge texels.
void BackgroundLayer::continueOver(const engine::Rect& area) {
    m_coveredArea = area;
    for (engine::Sprite* copy : m_continuations)
        removeChild(copy, true);
    m_continuations.clear();
    const engine::Vec2 centre = m_background->getPosition();
    const float tileWidth = m_background->getContentSize().width * std::fabs(m_background->getScaleX());
    const float tileHeight = m_background->getContentSize().height * std::fabs(m_background->getScaleY());
    if (!(tileWidth > 0.0f) || !(tileHeight > 0.0f))
        return;
    int i0, i1, j0, j1;
    tileRange(centre.x, tileWidth, area.minX(), area.maxX(), i0, i1);
    tileRange(centre.y, tileHeight, area.minY(), area.maxY(), j0, j1);
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            if (i == 0 && j == 0)
                continue;
            engine::Sprite* copy = engine::Sprite::createWithTexture(m_background->getTexture());
            if (!copy)
                continue;
            copy->setTextureRect(m_background->getTextureRect());
            copy->setScale(m_background->getScaleX());
            copy->setFlipX(i % 2 != 0);
            copy->setFlipY(j % 2 != 0);
            copy->setPosition(engine::Vec2(centre.x + float(i) * tileWidth, centre.y + float(j) * tileHeight));
            addChild(copy, -1);
            m_continuations.push_back(copy);
        }
    }
}
