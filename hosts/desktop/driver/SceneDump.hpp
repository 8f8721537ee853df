#pragma once
// SceneDump: the driver's JSON picture of the scene tree and of the game state.

#include "engine/platform/AutomationValue.hpp"

#include <nlohmann/json.hpp>

#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace driver {

/// Dumps keep their keys in the documented order.
using Json = nlohmann::ordered_json;

/// NODE of a dump: {"class", "tag", "z", "pos", "anchor", "size", "scale",
/// "rotation", "visible", "opacity", "color", "texture", "world", "actions",
/// "children"}. "texture" is the picture or frame name of a sprite, else null;
/// "world" is [x, y, w, h], the axis-aligned box of the content in world points.
Json dumpNode(const engine::Node& node);

/// Whether the node's C++ type is one of the engine's own (namespace engine).
bool isEngineClass(const engine::Node& node);

/// The game scene class of a scene, for frames.csv and "sceneStack": a
/// transition's own class while one runs ("TransitionCrossFade"); otherwise the
/// scene's class when the game subclassed the scene itself; otherwise the class
/// of the first child (in drawing order) whose type is not an engine type (the
/// game's scene layer, e.g. "TitleScene"); "Scene" when there is none, "" for null.
std::string gameSceneClass(const engine::Scene* scene);

/// The state hook's values as a JSON object, in their order. Node values
/// become {"class", "tag", "children", "attached"} or null.
Json automationStateJson(const std::vector<engine::AutomationValue>& values);

} // namespace driver
