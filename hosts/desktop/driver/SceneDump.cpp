#include "hosts/desktop/driver/SceneDump.hpp"

#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/scene/Node.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/core/scene/TransitionScene.hpp"

#include <cstring>
#include <typeinfo>

namespace driver {

namespace {

using json = Json;

json pair(float a, float b) { return json::array({a, b}); }

json textureOf(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (!sprite) return nullptr;
    const std::string name = sprite->getPictureName();
    return name.empty() ? json(nullptr) : json(name);
}

json worldBox(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    const engine::Rect box = node.nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    return json::array({box.origin.x, box.origin.y, box.size.width, box.size.height});
}

json nodeSummary(const engine::Node* node) {
    if (!node) return nullptr;
    return {{"class", node->className()},
            {"tag", node->getTag()},
            {"children", node->getChildrenCount()},
            {"attached", node->getParent() != nullptr}};
}

struct StateValueToJson {
    json operator()(std::nullptr_t) const { return nullptr; }
    json operator()(bool v) const { return v; }
    json operator()(std::int64_t v) const { return v; }
    json operator()(double v) const { return v; }
    json operator()(const std::string& v) const { return v; }
    json operator()(const engine::Node* v) const { return nodeSummary(v); }
};

} // namespace

json dumpNode(const engine::Node& node) {
    json children = json::array();
    for (const engine::Node* child : node.getChildren()) children.push_back(dumpNode(*child));
    const engine::Color3B& color = node.getColor();
    return {{"class", node.className()},
            {"tag", node.getTag()},
            {"z", node.getZOrder()},
            {"pos", pair(node.getPositionX(), node.getPositionY())},
            {"anchor", pair(node.getAnchorPoint().x, node.getAnchorPoint().y)},
            {"size", pair(node.getContentSize().width, node.getContentSize().height)},
            {"scale", pair(node.getScaleX(), node.getScaleY())},
            {"rotation", node.getRotation()},
            {"visible", node.isVisible()},
            {"opacity", node.getOpacity()},
            {"color", json::array({color.r, color.g, color.b})},
            {"texture", textureOf(node)},
            {"world", worldBox(node)},
            {"actions", node.numberOfRunningActions()},
            {"children", std::move(children)}};
}

bool isEngineClass(const engine::Node& node) {
    // Itanium mangling: a class in namespace engine (or below) is "N6engine...".
    return std::strncmp(typeid(node).name(), "N6engine", 8) == 0;
}

std::string gameSceneClass(const engine::Scene* scene) {
    if (!scene) return "";
    if (dynamic_cast<const engine::TransitionScene*>(scene) || !isEngineClass(*scene)) return scene->className();
    // The game's scene layers take the back key; its other layers (backgrounds) do not.
    for (const engine::Node* child : scene->getChildren()) {
        const auto* layer = dynamic_cast<const engine::Layer*>(child);
        if (layer && layer->isKeypadEnabled() && !isEngineClass(*child)) return child->className();
    }
    for (const engine::Node* child : scene->getChildren()) {
        if (!isEngineClass(*child)) return child->className();
    }
    return scene->className();
}

json automationStateJson(const std::vector<engine::AutomationValue>& values) {
    json state = json::object();
    for (const engine::AutomationValue& v : values) state[v.key] = std::visit(StateValueToJson{}, v.value);
    return state;
}

} // namespace driver
