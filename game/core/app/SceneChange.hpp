#pragma once
// SceneChange: the transitions the game's scene factories wrap the next scene in.

#include "engine/core/scene/Scene.hpp"

/// Meant for the body of a `Director::replaceSceneWith` factory. A scene that
/// could not be built gives no transition either: the factory then returns
/// null and the change is cancelled, without a transition complaining about it.
struct SceneChange {
    /// `next` cross-faded in over `seconds`, or null when `next` is null.
    static engine::Scene* crossFade(float seconds, engine::Scene* next);
    /// `next` faded in through black over `seconds`, or null when `next` is null.
    static engine::Scene* fade(float seconds, engine::Scene* next);
};
