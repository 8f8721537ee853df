// End to end: the real game binary treats every kind of face blemish once for each patient and hands over to the ear scene.

#include "support/HeadlessRunSupport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using headless::findNode;
using headless::kBinary;
using headless::occurrences;
using headless::readDump;
using headless::readText;

// Scripts are read from the source tree while results go to the build tree, so a run leaves the
// sources unchanged.
const fs::path kScripts = fs::path(CLINIC_SOURCE_DIR) / "tests" / "game" / "scenes" / "face" / "scripts";
const fs::path kOut = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "game" / "face";

// The prefix names the script, the output folder, the patient's scalp pictures and the test
// itself, so it must be unique and use only characters that GoogleTest accepts in a test name.
struct Patient {
    int id;
    const char* prefix;
    const char* head;
};
// The head picture is listed separately because it cannot be derived from the prefix: some names
// carry "-hd" and others do not.
const Patient kPatients[] = {{1, "boy1", "boy1.png"}, {2, "girl", "girl-hd.png"}, {3, "old", "old-hd.png"},
                             {4, "boy2", "boy2.png"}, {5, "xxg", "xxg-hd.png"},   {6, "js", "js-hd.png"}};

// Opacities of the head's children showing `picture`, in drawing order.
std::vector<int> opacities(const json& head, const std::string& picture) {
    // Nodes without a texture yield null and are skipped by the is_string test. No match gives an
    // empty list, so comparing the result with a vector checks the number of sprites as well as
    // their opacities.
    std::vector<int> out;
    for (const auto& child : head["children"])
        if (child.value("texture", json()).is_string() && child["texture"] == picture)
            out.push_back(child["opacity"]);
    return out;
}

// One run per patient, so that ctest spreads them; on a small surface: the
// layout is in points, so only the pixel work shrinks.
class HeadlessFaceScripts : public ::testing::TestWithParam<Patient> {};

} // namespace

TEST_P(HeadlessFaceScripts, IsTreatedOnceOverAndCarriedIntoTheEarScene) {
    // The game is a separate build target that this test starts as a process, so a missing binary
    // is reported before anything runs.
    ASSERT_TRUE(fs::exists(kBinary)) << "build the tiny-clinic target first: " << kBinary;
    const Patient& p = GetParam();
    {
        const fs::path out = kOut / p.prefix;
        const fs::path script = kScripts / (std::string(p.prefix) + ".script");
        ASSERT_EQ(headless::runScript(script, out, "240x400"), 0) << readText(out / "stdout.txt");
        const json start = readDump(out, "start");
        const json treated = readDump(out, "treated");
        // A dump that could not be parsed arrives as a discarded value, and reading fields from it
        // would be meaningless.
        ASSERT_FALSE(start.is_discarded() || treated.is_discarded());
        EXPECT_EQ(start["state"]["patientId"], p.id);
        // Finds the patient's figure by its head picture, wherever it hangs in the scene tree, so
        // the same search serves the face dumps and the ear dump.
        auto headOf = [&](const json& dump) {
            return findNode(dump["scene"], [&](const json& n) { return n.value("texture", json()) == p.head; });
        };
        const json* before = headOf(start);
        const json* head = headOf(treated);
        ASSERT_TRUE(before && head);

        // Parentheses build seven entries of 255, while the braces further down build a list with
        // the single entry 0.
        EXPECT_EQ(opacities(*before, "queban.png"), std::vector<int>(7, 255));
        EXPECT_EQ(opacities(*head, "queban.png"), std::vector<int>(7, 0)) << "laser pen";
        EXPECT_EQ(opacities(*head, "jzb.png"), std::vector<int>{0}) << "five sprays";
        // Only one blemish of this kind is treated, so just the first sprite is checked and the
        // others may still show.
        EXPECT_EQ(opacities(*head, "xian_1.png").front(), 0) << "lamp";
        EXPECT_EQ(opacities(*head, "dd_1.png").front(), 0) << "pimple remover";
        // The removed pimple leaves one scar in either of two pictures. One list therefore holds a
        // single entry and the other is empty, and the opacity is read from the one that is
        // filled.
        const std::vector<int> scars = opacities(*head, "dd_1bh.png"), scars2 = opacities(*head, "dd_2bh.png");
        EXPECT_EQ(scars.size() + scars2.size(), 1u);
        EXPECT_EQ(scars.empty() ? scars2.front() : scars.front(), 0) << "ointment";
        // The treated cut is not faded out; the band-aid appears as another child of the head.
        EXPECT_EQ(opacities(*head, "sk_1.png").front(), 254) << "band-aid";
        EXPECT_EQ(opacities(*head, "chuangketie.png").size(), 1u);
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(opacities(*head, "zdx_" + std::to_string(i) + ".png"), std::vector<int>{0}) << "hose " << i;
        EXPECT_EQ(opacities(*head, "water1.png"), std::vector<int>{0}) << "towel";
        EXPECT_EQ(opacities(*head, "water2.png"), std::vector<int>{0});
        EXPECT_EQ(opacities(*head, std::string(p.prefix) + "_bt_hz.png"), std::vector<int>{0}) << "swab";
        EXPECT_EQ(opacities(*head, std::string(p.prefix) + "_bt_1.png"), std::vector<int>{0}) << "tonic";
        // The pulled hair leaves the head altogether instead of fading, so the sprites are
        // counted.
        EXPECT_EQ(opacities(*head, "mao1.png").size() + 1, opacities(*before, "mao1.png").size()) << "tweezers";
        // The picture is compared first, so the scale is read only from blister nodes.
        const json* shrunk = findNode(*head, [](const json& n) {
            return n.value("texture", json()) == "nongpao.png" && n["scale"][0] == 0.0;
        });
        EXPECT_TRUE(shrunk) << "syringe";

        const std::string audio = readText(out / "audio.log");
        // One burn sound is expected for each of the seven spots.
        EXPECT_EQ(occurrences(audio, "playEffect burn.mp3"), 7u);
        EXPECT_EQ(occurrences(audio, "playEffect penwu.mp3"), 8u) << "five nose sprays, three tonic sprays";
        EXPECT_GE(occurrences(audio, "playEffect shui.mp3"), 1u);
        EXPECT_EQ(occurrences(audio, "stopEffect"), 1u) << "the hose's last sound";

        const json ear = readDump(out, "ear");
        ASSERT_FALSE(ear.is_discarded());
        // A stack with EarScene alone shows that the face scene was replaced, not left underneath.
        EXPECT_EQ(ear["sceneStack"], json::array({"EarScene"}));
        EXPECT_TRUE(ear["state"]["patientNode"].is_object());
        const json* carried = headOf(ear);
        ASSERT_TRUE(carried) << "the ear scene shows the treated figure";
        EXPECT_EQ(opacities(*carried, "queban.png"), std::vector<int>(7, 0));
        for (const char* shot : {"00-start.png", "01-close-up.png", "05-shake-hint.png", "07-ear.png"})
            EXPECT_TRUE(fs::exists(out / shot)) << shot;
    }
}

// The generator puts the prefix in place of an index, giving names that end in /boy1 or /girl.
INSTANTIATE_TEST_SUITE_P(EachPatient, HeadlessFaceScripts, ::testing::ValuesIn(kPatients),
                         [](const ::testing::TestParamInfo<Patient>& info) { return std::string(info.param.prefix); });
