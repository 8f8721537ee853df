// Two-phase construction of the scar sprite.

#include "game/scenes/inside/StatefulSprite.hpp"

StatefulSprite* StatefulSprite::create(const std::string& fileName) {
    StatefulSprite* sprite = new StatefulSprite();
    if (!sprite->initWithFile(fileName)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
