// Test-only native of com.tinyclinic.test.SceneProbe: which scene the shipped
// library is showing, so the JVM monkey can count frames per scene. It only
// reads the director of the library loaded in the VM (this one links to it),
// and names scenes as the desktop driver's frames.csv does, so the totals of
// every monkey line up.

#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/core/scene/TransitionScene.hpp"

#include <jni.h>

#include <cstring>
#include <typeinfo>

namespace {

bool isEngineClass(const engine::Node& node) {
    // Itanium mangling: a class in namespace engine (or below) starts "N6engine".
    return std::strncmp(typeid(node).name(), "N6engine", 8) == 0;
}

/// A game scene is often an engine Scene holding the game's layer: the layer
/// that takes the back key names it, then any other layer of the game's.
const char* gameSceneName(const engine::Scene* scene) {
    if (!scene) return "";
    if (dynamic_cast<const engine::TransitionScene*>(scene) || !isEngineClass(*scene)) return scene->className();
    for (const engine::Node* child : scene->getChildren()) {
        const auto* layer = dynamic_cast<const engine::Layer*>(child);
        if (layer && layer->isKeypadEnabled() && !isEngineClass(*child)) return child->className();
    }
    for (const engine::Node* child : scene->getChildren()) {
        if (!isEngineClass(*child)) return child->className();
    }
    return scene->className();
}

} // namespace

extern "C" JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_SceneProbe_runningScene(JNIEnv* env, jclass) {
    return env->NewStringUTF(gameSceneName(engine::Director::getInstance()->getRunningScene()));
}
