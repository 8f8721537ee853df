// Each scene names the pictures its successor loads while it is built, so the
// successor's build takes them from the decoding workers instead of the disk.
// A list that goes stale shows here as the names it lacks.

#include "../../toolkit/GameTestSupport.hpp"

#include "engine/ui/MenuItem.hpp"
#include "game/doodle/scene/DrawScene.hpp"
#include "game/scenes/ear/EndoscopeScene.hpp"
#include "game/scenes/face/MainOperateScene.hpp"
#include "game/scenes/inside/CleanScene.hpp"
#include "game/scenes/menus/SelectCharactorScene.hpp"
#include "game/scenes/menus/StartScene.hpp"
#include "game/scenes/result/DisplayScene.hpp"

#include <functional>
#include <set>

namespace gametest {
namespace {

class PreloadListTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Scenes are looked at through what they load, not through pixels.
        director()->setDrawHook(nullptr);
    }
    void TearDown() override {
        engine::TextureCache::instance().setLoadObserver(nullptr);
        GameTest::TearDown();
    }

    /// The pictures that `enter` loads (building the successor and running its
    /// first frame) which the running scene's latest preload did not name.
    static std::string loadsNotNamed(const std::function<void()>& enter) {
        engine::TextureCache& cache = engine::TextureCache::instance();
        const std::vector<std::string>& listed = cache.lastPreload();
        const std::set<std::string> named(listed.begin(), listed.end());
        std::set<std::string> missing;
        cache.setLoadObserver([&](const std::string& path) {
            if (!named.count(path)) missing.insert(shortName(path));
        });
        enter();
        frames(1);
        cache.setLoadObserver(nullptr);
        std::string text;
        for (const std::string& name : missing) text += (text.empty() ? "" : " ") + name;
        return text;
    }
    /// A full path without the resource root and density folder, as scenes name pictures.
    static std::string shortName(const std::string& path) {
        std::string name = path;
        const std::string& root = engine::FileUtils::instance().resourceRoot();
        if (name.compare(0, root.size(), root) == 0) name = name.substr(root.size());
        while (!name.empty() && name.front() == '/') name.erase(0, 1);
        for (const char* density : {"1x/", "2x/", "3x/"})
            if (name.compare(0, 3, density) == 0) name = name.substr(3);
        return name;
    }
    static void replaceWith(engine::Scene* scene) {
        ASSERT_TRUE(scene);
        director()->replaceScene(scene);
    }
    /// The face scene of `patientId`, running, as the selection leaves it.
    static MainOperateScene* runFace(int patientId) {
        GameSharedService::getGameInstance()->m_nPatientId = patientId;
        engine::TextureCache::instance().preload(MainOperateScene::picturesFor(patientId));
        runScene(MainOperateScene::scene());
        return dynamic_cast<MainOperateScene*>(running("MainOperateScene"));
    }
    /// The ear scene running with the face scene's figure, as the face scene hands over.
    static void runEarAfterFace(int patientId) {
        MainOperateScene* face = runFace(patientId);
        ASSERT_TRUE(face);
        GameSharedService::getGameInstance()->m_pPatientNode = face->figureLayer();
        replaceWith(EndoscopeScene::scene());
        frames(1);
    }
};

class PreloadListPerPatientTest : public PreloadListTest, public ::testing::WithParamInterface<int> {};

TEST_F(PreloadListTest, TheTitleNamesTheSelection) {
    runScene(StartScene::scene());
    EXPECT_EQ(loadsNotNamed([] { replaceWith(SelectCharactorScene::scene()); }), "");
}

TEST_P(PreloadListPerPatientTest, APressedCardNamesItsPatientsFace) {
    const int patientId = GetParam();
    runScene(SelectCharactorScene::scene());
    engine::Node* card = nullptr;
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        if (!card && dynamic_cast<engine::MenuItem*>(node) && node->getTag() == patientId) card = node;
        for (engine::Node* child : node->getChildren()) find(child);
    };
    find(director()->getRunningScene());
    ASSERT_TRUE(card) << "no card for patient " << patientId;
    const engine::Size size = card->getContentSize();
    const engine::Vec2 middle = card->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    touch(0, middle.x, middle.y);
    frames(1);
    // The lift builds the face scene, as the child's tap does.
    EXPECT_EQ(loadsNotNamed([&] { touch(2, middle.x, middle.y); }), "") << "patient " << patientId;
    frames(60);
    EXPECT_TRUE(running("MainOperateScene")) << "the tap missed the card: nothing was checked";
}

TEST_P(PreloadListPerPatientTest, TheFaceNamesTheEar) {
    const int patientId = GetParam();
    MainOperateScene* face = runFace(patientId);
    ASSERT_TRUE(face);
    GameSharedService::getGameInstance()->m_pPatientNode = face->figureLayer();
    EXPECT_EQ(loadsNotNamed([] { replaceWith(EndoscopeScene::scene()); }), "") << "patient " << patientId;
}

INSTANTIATE_TEST_SUITE_P(EveryPatient, PreloadListPerPatientTest, ::testing::Range(1, 7));

TEST_F(PreloadListTest, TheEarNamesTheInsideViewAndTheResult) {
    runEarAfterFace(2);
    EXPECT_EQ(loadsNotNamed([] { replaceWith(CleanScene::scene()); }), "") << "into the inside view";
    frames(1);
    EXPECT_EQ(loadsNotNamed([] { replaceWith(EndoscopeScene::scene()); }), "") << "back from the inside view";
    frames(1);
    EXPECT_EQ(loadsNotNamed([] { replaceWith(DisplayScene::scene()); }), "") << "on to the result";
}

TEST_F(PreloadListTest, TheResultNamesTheDoodleAndTheTitle) {
    runEarAfterFace(5);
    replaceWith(DisplayScene::scene());
    frames(1);
    auto* result = dynamic_cast<DisplayScene*>(running("DisplayScene"));
    ASSERT_TRUE(result);
    EXPECT_EQ(loadsNotNamed([&] {
                  engine::Scene* doodle = PlumoDraw::DrawScene::scene(result);
                  ASSERT_TRUE(doodle);
                  director()->pushScene(doodle);
              }),
              "")
        << "the doodle";
    director()->popScene();
    frames(1);
    EXPECT_EQ(loadsNotNamed([] { replaceWith(StartScene::scene()); }), "") << "replay";
}

} // namespace
} // namespace gametest
