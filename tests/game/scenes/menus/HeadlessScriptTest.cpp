// End to end: the real game binary plays launch to the patient pick headless; dumps and logs tell the story.

#include "support/HeadlessRunSupport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using headless::kBinary;
using headless::occurrences;
using headless::readDump;
using headless::readText;

const fs::path kScript = fs::path(CLINIC_SOURCE_DIR) / "tests" / "game" / "scenes" / "menus" / "title_to_patient.script";

bool treeHasClass(const nlohmann::json& node, const std::string& name) {
    return headless::findClass(node, name) != nullptr;
}

} // namespace

TEST(HeadlessScript, LaunchTitleMusicPlayHomePlayAndPickCardFour) {
    ASSERT_TRUE(fs::exists(kBinary)) << "build the tiny-clinic target first: " << kBinary;
    const fs::path out = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "game" / "title_to_patient";
    ASSERT_EQ(headless::runScript(kScript, out), 0) << readText(out / "stdout.txt");

    const nlohmann::json title = readDump(out, "title");
    ASSERT_FALSE(title.is_discarded());
    EXPECT_TRUE(treeHasClass(title["scene"], "TitleScene"));
    EXPECT_TRUE(treeHasClass(title["scene"], "PromotionBadge"));
    EXPECT_EQ(title["state"]["musicOn"], true);
    EXPECT_EQ(readDump(out, "music-off")["state"]["musicOn"], false);
    EXPECT_EQ(readDump(out, "music-on")["state"]["musicOn"], true);
    EXPECT_TRUE(treeHasClass(readDump(out, "selection")["scene"], "PatientSelectScene"));
    EXPECT_TRUE(treeHasClass(readDump(out, "home")["scene"], "TitleScene"));

    const nlohmann::json picked = readDump(out, "picked");
    ASSERT_FALSE(picked.is_discarded());
    EXPECT_TRUE(treeHasClass(picked["scene"], "FaceScene")) << picked["sceneStack"].dump();
    EXPECT_EQ(picked["state"]["patientId"], 4);
    EXPECT_TRUE(picked["state"]["patientNode"].is_null());
    EXPECT_TRUE(picked["state"]["insideViewNode"].is_null());

    const std::string audio = readText(out / "audio.log");
    EXPECT_EQ(occurrences(audio, "playBackgroundMusic game.mp3 loop"), 2u) << audio;
    EXPECT_EQ(occurrences(audio, "stopBackgroundMusic"), 1u);
    EXPECT_EQ(occurrences(audio, "playEffect sub_button.wav"), 4u) << "play, home, play, pick";
    // Both visits of the selection lasted past 1.2 s.
    EXPECT_EQ(occurrences(readText(out / "bridge.log"), "loadChartBoost"), 2u);
    for (const char* shot : {"title.png", "selection.png", "face.png"})
        EXPECT_TRUE(fs::exists(out / shot)) << shot;
}
