// Each scene names the pictures its successor loads while it is built, so the
// successor's build takes them from the decoding workers instead of the disk.
// A list that goes stale shows here as the names it lacks.

#include "../../toolkit/GameTestSupport.hpp"

#include "engine/ui/MenuItem.hpp"
#include "game/doodle/scene/DoodleScene.hpp"
#include "game/scenes/ear/EarScene.hpp"
#include "game/scenes/face/FaceScene.hpp"
#include "game/scenes/inside/InsideScene.hpp"
#include "game/scenes/menus/PatientSelectScene.hpp"
#include "game/scenes/menus/TitleScene.hpp"
#include "game/scenes/result/ResultScene.hpp"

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
    static FaceScene* runFace(int patientId) {
        GameSharedService::getGameInstance()->m_patientId = patientId;
        engine::TextureCache::instance().preload(FaceScene::picturesFor(patientId));
        runScene(FaceScene::scene());
        return dynamic_cast<FaceScene*>(running("FaceScene"));
    }
    /// The ear scene running with the face scene's figure, as the face scene hands over.
    static void runEarAfterFace(int patientId) {
        FaceScene* face = runFace(patientId);
        ASSERT_TRUE(face);
        GameSharedService::getGameInstance()->m_patientNode = face->figureLayer();
        replaceWith(EarScene::scene());
        frames(1);
    }
};

class PreloadListPerPatientTest : public PreloadListTest, public ::testing::WithParamInterface<int> {};

TEST_F(PreloadListTest, TheTitleNamesTheSelection) {
    runScene(TitleScene::scene());
    EXPECT_EQ(loadsNotNamed([] { replaceWith(PatientSelectScene::scene()); }), "");
}

TEST_P(PreloadListPerPatientTest, APressedCardNamesItsPatientsFace) {
    const int patientId = GetParam();
    runScene(PatientSelectScene::scene());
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
    EXPECT_TRUE(running("FaceScene")) << "the tap missed the card: nothing was checked";
}

TEST_P(PreloadListPerPatientTest, TheFaceNamesTheEar) {
    const int patientId = GetParam();
    FaceScene* face = runFace(patientId);
    ASSERT_TRUE(face);
    GameSharedService::getGameInstance()->m_patientNode = face->figureLayer();
    EXPECT_EQ(loadsNotNamed([] { replaceWith(EarScene::scene()); }), "") << "patient " << patientId;
}

INSTANTIATE_TEST_SUITE_P(EveryPatient, PreloadListPerPatientTest, ::testing::Range(1, 7));

TEST_F(PreloadListTest, TheEarNamesTheInsideViewAndTheResult) {
    runEarAfterFace(2);
    EXPECT_EQ(loadsNotNamed([] { replaceWith(InsideScene::scene()); }), "") << "into the inside view";
    frames(1);
    EXPECT_EQ(loadsNotNamed([] { replaceWith(EarScene::scene()); }), "") << "back from the inside view";
    frames(1);
    EXPECT_EQ(loadsNotNamed([] { replaceWith(ResultScene::scene()); }), "") << "on to the result";
}

TEST_F(PreloadListTest, TheResultNamesTheDoodleAndTheTitle) {
    runEarAfterFace(5);
    replaceWith(ResultScene::scene());
    frames(1);
    auto* result = dynamic_cast<ResultScene*>(running("ResultScene"));
    ASSERT_TRUE(result);
    EXPECT_EQ(loadsNotNamed([&] {
                  engine::Scene* doodle = doodle::DoodleScene::scene(result);
                  ASSERT_TRUE(doodle);
                  director()->pushScene(doodle);
              }),
              "")
        << "the doodle";
    director()->popScene();
    frames(1);
    EXPECT_EQ(loadsNotNamed([] { replaceWith(TitleScene::scene()); }), "") << "replay";
}

} // namespace
} // namespace gametest
