// End to end: the real game binary plays from the title through the ear and the inside view to the result, headless.

#include "support/HeadlessRunSupport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using headless::kBinary;
using headless::occurrences;
using headless::readDump;
using headless::readText;

// Plays a fixed script through the real game binary and checks what the run leaves behind. The
// script is run once, to its end; after that the test only reads files from the output folder:
// scene dumps in JSON, the audio log and the screenshots. Two small helpers look up nodes in a
// dump by tag or by picture name. The dumps are compared in the order of play, since later
// expectations, such as the number of nodes in the inside view, build on earlier ones.
const fs::path kScript = fs::path(CLINIC_SOURCE_DIR) / "tests" / "game" / "scenes" / "ear" / "ear_and_inside.script";

// Returns a copy of the node, or JSON null if none has the tag; a node without a tag counts as -1.
// On a returned null, ["visible"] yields null again, so the comparison simply fails, whereas
// get<double>() on a missing position throws.
nlohmann::json byTag(const nlohmann::json& dump, int tag) {
    const nlohmann::json* node =
        headless::findNode(dump["scene"], [tag](const nlohmann::json& n) { return n.value("tag", -1) == tag; });
    return node ? *node : nlohmann::json(nullptr);
}

nlohmann::json byTexture(const nlohmann::json& dump, const std::string& picture) {
    const nlohmann::json* node = headless::findTexture(dump["scene"], picture);
    return node ? *node : nlohmann::json(nullptr);
}

} // namespace

TEST(EarHeadlessScript, FaceToEarToInsideAndBackThenOnToTheResult) {
    ASSERT_TRUE(fs::exists(kBinary)) << "build the tiny-clinic target first: " << kBinary;
    const fs::path out = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "game" / "ear_and_inside";
    // Everything below depends on a complete run, so a non-zero exit ends the test and shows the
    // game's own output.
    ASSERT_EQ(headless::runScript(kScript, out), 0) << readText(out / "stdout.txt");

    const nlohmann::json ear = readDump(out, "ear");
    ASSERT_FALSE(ear.is_discarded());
    EXPECT_EQ(ear["sceneStack"], nlohmann::json::array({"EarScene"}));
    EXPECT_EQ(ear["state"]["patientNode"]["attached"], true);
    const nlohmann::json scope = byTag(ear, 409);
    // Needed before the reads below: scope is const, and indexing a const null by key is an error.
    ASSERT_FALSE(scope.is_null());
    EXPECT_NEAR(scope["pos"][0].get<double>(), 64.0, 1e-3);
    EXPECT_NEAR(scope["pos"][1].get<double>(), 124.8, 1e-3);
    EXPECT_EQ(byTexture(ear, "tip.png")["visible"], false);

    const nlohmann::json holding = readDump(out, "holding");
    EXPECT_EQ(byTexture(holding, "tip.png")["visible"], true) << "the target shows while the scope is held";
    // Hidden only while the scope is held; the "ear-again" dump expects the same node to be
    // visible.
    EXPECT_EQ(byTag(holding, 202)["visible"], false);

    const nlohmann::json inside = readDump(out, "inside");
    EXPECT_EQ(inside["sceneStack"], nlohmann::json::array({"InsideScene"}));
    // The starting point for the later counts: 13 - 3 - 2 = 8 after treatment, then 7 once the
    // scar is gone on the second visit.
    EXPECT_EQ(inside["state"]["insideViewNode"]["children"], 13);
    // Three bugs burnt or sprayed, two bits sucked away; the healed scar stays until the next visit.
    // The script aims at the places of the "inside" dump; the run is the same
    // every time (lrand48 is never seeded), but a scene before it that draws
    // random numbers differently moves them: then re-aim from that dump.
    EXPECT_EQ(readDump(out, "treated")["state"]["insideViewNode"]["children"], 8) << "re-aim the script's tools";
    const nlohmann::json lens = byTexture(readDump(out, "joystick"), "jingtou2.png");
    EXPECT_NEAR(lens["pos"][0].get<double>(), 177.5, 1e-3) << "pushed to its right limit";
    // Below 240, so the lens has moved vertically as well as to the right.
    EXPECT_LT(lens["pos"][1].get<double>(), 240.0);

    const nlohmann::json again = readDump(out, "ear-again");
    EXPECT_EQ(again["sceneStack"], nlohmann::json::array({"EarScene"}));
    EXPECT_NEAR(byTag(again, 409)["pos"][0].get<double>(), 64.0, 1e-3) << "a fresh ear scene";
    EXPECT_EQ(byTag(again, 202)["visible"], true);
    const nlohmann::json insideAgain = readDump(out, "inside-again");
    EXPECT_EQ(insideAgain["sceneStack"], nlohmann::json::array({"InsideScene"}));
    EXPECT_EQ(insideAgain["state"]["insideViewNode"]["children"], 7) << "the same content, the healed scar dropped";

    const nlohmann::json result = readDump(out, "result");
    EXPECT_EQ(result["sceneStack"], nlohmann::json::array({"ResultScene"}));
    // The patient's figure has to survive all the scene changes and still be attached at the end.
    EXPECT_EQ(result["state"]["patientNode"]["attached"], true);

    const std::string audio = readText(out / "audio.log");
    // Exact counts are used for burn.mp3 and the button sound; the other effects only need to
    // reach a minimum, so extra plays of those do not fail the test.
    EXPECT_EQ(occurrences(audio, "playEffect burn.mp3"), 2u) << audio;
    EXPECT_GE(occurrences(audio, "playEffect penwu.mp3"), 2u);
    EXPECT_GE(occurrences(audio, "playEffect laser.mp3"), 1u);
    EXPECT_GE(occurrences(audio, "playEffect shui.mp3"), 1u);
    EXPECT_GE(occurrences(audio, "playEffect machine1.mp3"), 1u);
    EXPECT_EQ(occurrences(audio, "playEffect sub_button.wav"), 4u) << "play, pick, and the back button twice";
    // Only these files are required; the numbering skips 04 and 10, and no picture's content is
    // compared here.
    for (const char* shot : {"01-ear.png", "02-holding.png", "03-inside.png", "05-laser.png", "06-treated.png",
                             "07-joystick.png", "08-ear-again.png", "09-inside-again.png", "11-result.png"})
        EXPECT_TRUE(fs::exists(out / shot)) << shot;
}
