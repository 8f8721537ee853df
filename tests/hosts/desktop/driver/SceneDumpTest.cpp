#include "hosts/desktop/driver/SceneDump.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/TransitionCrossFade.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/scene/Scene.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A game background layer: a game type that does not take the back key.
class GameBackground : public Layer {
public:
    const char* className() const override { return "GameBackground"; }
};

/// A game scene layer: takes the back key, as every game scene layer does.
class GameSceneLayer : public Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        setKeypadEnabled(true);
        return true;
    }
    const char* className() const override { return "GameSceneLayer"; }
};

/// A scene class of the game's own.
class GameScene : public Scene {
public:
    const char* className() const override { return "GameScene"; }
};

template <typename T>
T* make() {
    return createAndInit<T>();
}

} // namespace

TEST(GameSceneClass, PicksTheGameLayerThatTakesTheBackKey) {
    Scene* scene = Scene::create();
    EXPECT_EQ(driver::gameSceneClass(scene), "Scene");
    scene->addChild(LayerColor::create());
    scene->addChild(Layer::create());
    EXPECT_EQ(driver::gameSceneClass(scene), "Scene") << "engine layers are never the game's scene";
    scene->addChild(make<GameBackground>());
    EXPECT_EQ(driver::gameSceneClass(scene), "GameBackground") << "failing a keypad layer, the first game type";
    scene->addChild(make<GameSceneLayer>(), -5);
    EXPECT_EQ(driver::gameSceneClass(scene), "GameSceneLayer");

    EXPECT_EQ(driver::gameSceneClass(make<GameScene>()), "GameScene");
    EXPECT_EQ(driver::gameSceneClass(TransitionCrossFade::create(0.3f, scene)), "TransitionCrossFade");
    EXPECT_EQ(driver::gameSceneClass(nullptr), "");
    EXPECT_TRUE(driver::isEngineClass(*scene));
    EXPECT_FALSE(driver::isEngineClass(*make<GameScene>()));
    AutoreleasePool::current().drain();
}

TEST(DumpNode, EveryFieldWithTheWorldBoxThroughTheParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(5, 5);
    child->setTag(409);
    child->setRotation(90.0f);
    child->setVisible(false);
    child->setOpacity(128);
    child->setColor(Color3B(1, 2, 3));
    parent->addChild(child, 3);

    const driver::Json dumped = driver::dumpNode(*parent);
    ASSERT_EQ(dumped["children"].size(), 1u);
    const driver::Json& c = dumped["children"][0];
    EXPECT_EQ(c["class"], "Node");
    EXPECT_EQ(c["tag"], 409);
    EXPECT_EQ(c["z"], 3);
    EXPECT_EQ(c["pos"], driver::Json::array({5.0, 5.0}));
    EXPECT_EQ(c["anchor"], driver::Json::array({0.5, 0.5}));
    EXPECT_EQ(c["size"], driver::Json::array({10.0, 20.0}));
    EXPECT_EQ(c["visible"], false);
    EXPECT_EQ(c["opacity"], 128);
    EXPECT_EQ(c["color"], driver::Json::array({1, 2, 3}));
    EXPECT_TRUE(c["texture"].is_null());
    EXPECT_EQ(c["actions"], 0);
    // Rotated a quarter turn and doubled: 40 wide, 20 high, centred on (110, 60).
    const auto& world = c["world"];
    EXPECT_NEAR(world[0].get<double>(), 90.0, 1e-3);
    EXPECT_NEAR(world[1].get<double>(), 50.0, 1e-3);
    EXPECT_NEAR(world[2].get<double>(), 40.0, 1e-3);
    EXPECT_NEAR(world[3].get<double>(), 20.0, 1e-3);
    std::vector<std::string> keys;
    for (const auto& item : c.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"class", "tag", "z", "pos", "anchor", "size", "scale", "rotation",
                                              "visible", "opacity", "color", "texture", "world", "actions",
                                              "children"}));
    AutoreleasePool::current().drain();
}

TEST(AutomationState, ValuesInOrderWithNodeSummaries) {
    Node* carried = Node::create();
    carried->setTag(7);
    carried->addChild(Node::create());
    const driver::Json state = driver::automationStateJson({{"patientId", std::int64_t(4)},
                                                            {"musicOn", false},
                                                            {"patientNode", static_cast<const Node*>(carried)},
                                                            {"insideViewNode", static_cast<const Node*>(nullptr)},
                                                            {"ratio", 0.5},
                                                            {"name", std::string("x")}});
    EXPECT_EQ(state.dump(), R"({"patientId":4,"musicOn":false,"patientNode":{"class":"Node","tag":7,"children":1,)"
                            R"("attached":false},"insideViewNode":null,"ratio":0.5,"name":"x"})");
    AutoreleasePool::current().drain();
}
