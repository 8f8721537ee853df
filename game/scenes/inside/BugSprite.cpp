// Two-phase construction of the bug sprite.

#include "game/scenes/inside/BugSprite.hpp"

BugSprite* BugSprite::create(const std::string& fileName) {
    BugSprite* bug = new BugSprite();
    if (!bug->initWithFile(fileName)) {
        delete bug;
        return nullptr;
    }
    bug->autorelease();
    return bug;
}
