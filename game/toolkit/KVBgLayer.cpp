/*
 * Builds a layer with one picture centred in the window and scaled by a fill factor taken from the
 * design box; the file-name entry points fetch a texture from the cache, and all paths end in
 * initWithTexture.
 */
#include "game/toolkit/KVBgLayer.hpp"

#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/toolkit/KVUtilities.hpp"

KVBgLayer* KVBgLayer::layerWithFile(const std::string& fileName) {
    // A null texture needs no check here: initWithTexture fails on it, and the caller gets a null
    // layer.
    return layerWithTexture(engine::TextureCache::instance().addImage(fileName));
}

KVBgLayer* KVBgLayer::layerWithTexture(engine::Texture2D* texture) {
    KVBgLayer* layer = new KVBgLayer();
    if (!layer->initWithTexture(texture)) {
        // Not yet autoreleased, so it is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KVBgLayer::initWithFile(const std::string& fileName) {
    return initWithTexture(engine::TextureCache::instance().addImage(fileName));
}

bool KVBgLayer::initWithTexture(engine::Texture2D* texture) {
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
    // Window points, not design-box points: a 640 x 960 window gives (320, 480).
    background->setPosition(engine::Vec2(0.5f * win.width, 0.5f * win.height));
    background->setScale(KVUtilities::calculateFillScaleTimes(DesignBox::size()));
    m_pBackground = background;
    return true;
}
