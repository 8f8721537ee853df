/*
 * Wraps an already built scene in a timed transition; a null scene comes back as null before any
 * transition is created.
 */
#include "game/core/app/SceneChange.hpp"

#include "engine/nodes/TransitionCrossFade.hpp"
#include "engine/nodes/TransitionFade.hpp"

engine::Scene* SceneChange::crossFade(float seconds, engine::Scene* next) {
    return next ? engine::TransitionCrossFade::create(seconds, next) : nullptr;
}

engine::Scene* SceneChange::fade(float seconds, engine::Scene* next) {
    return next ? engine::TransitionFade::create(seconds, next) : nullptr;
}
