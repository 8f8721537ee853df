// End to end: the real game binary plays a whole treatment headless, from the title to the result and back.

#include "engine/render/Image.hpp"

#include "support/HeadlessRunSupport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using headless::findClass;
using headless::kBinary;
using headless::readDump;
using headless::readText;

const fs::path kScripts = fs::path(CLINIC_SOURCE_DIR) / "tests" / "game" / "scenes" / "result";

std::vector<std::string> readLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool hasTexture(const nlohmann::json& node, const std::string& texture) {
    return headless::findTexture(node, texture) != nullptr;
}

/// Runs `script` on a 480 x 800 phone into a fresh output folder; returns the folder.
fs::path play(const std::string& script) {
    const fs::path out = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "game" / fs::path(script).stem();
    EXPECT_EQ(headless::runScript(kScripts / script, out), 0) << readText(out / "stdout.txt");
    return out;
}

} // namespace

TEST(HeadlessResultScript, TitleToResultTwoDoodlesAlbumMailBackKeyAndReplay) {
    ASSERT_TRUE(fs::exists(kBinary)) << "build the tiny-clinic target first: " << kBinary;
    const fs::path out = play("title_to_result.script");
    const fs::path data = out / "data";

    EXPECT_EQ(readDump(out, "ear")["sceneStack"], nlohmann::json::array({"EarScene"}));
    EXPECT_EQ(readDump(out, "inside")["sceneStack"], nlohmann::json::array({"InsideScene"}));

    // The result shows the treated boy 2 in its picture, the inside view kept until replay.
    const nlohmann::json result = readDump(out, "result");
    ASSERT_FALSE(result.is_discarded());
    EXPECT_EQ(result["sceneStack"], nlohmann::json::array({"ResultScene"}));
    EXPECT_EQ(result["state"]["patientNode"]["attached"], true);
    EXPECT_FALSE(result["state"]["insideViewNode"].is_null());
    EXPECT_TRUE(hasTexture(result["scene"], "boy2.png")) << "the carried figure is on screen";
    for (const char* picture : {"changj1.png", "ui_button_yj.png", "ui_button_xc.png", "ui_rep.png",
                                "ui_draw_button1.png", "ui_draw_button_bg.png", "ui_gy.png"})
        EXPECT_TRUE(hasTexture(result["scene"], picture)) << picture;
    EXPECT_TRUE(findClass(result["scene"], "PromotionBadge"));

    // Each doodle visit covers the result and hands a drawing back over the patient.
    EXPECT_EQ(readDump(out, "doodle")["sceneStack"], nlohmann::json::array({"ResultScene", "DoodleScene"}));
    for (const char* dump : {"drawn", "drawn-again"}) {
        const nlohmann::json back = readDump(out, dump);
        EXPECT_EQ(back["sceneStack"], nlohmann::json::array({"ResultScene"})) << dump;
        EXPECT_TRUE(findClass(back["scene"], "RenderTexture")) << dump << ": the drawing";
        EXPECT_FALSE(findClass(back["scene"], "DrawPenCanvas")) << dump;
    }

    // Two album saves reported as stored, then the e-mail; the back key only asks.
    EXPECT_EQ(readDump(out, "shared")["state"]["albumCounter"], 2);
    // The second save's answer is still showing over the scene (the first one's was replaced).
    const nlohmann::json shared = readDump(out, "shared");
    const nlohmann::json& notices = shared["overlays"];
    ASSERT_EQ(notices.size(), 1u) << notices.dump();
    EXPECT_EQ(notices[0]["class"], "SaveNotice");
    EXPECT_TRUE(findClass(notices[0], "LabelTTF")) << "Saved!";
    std::vector<std::string> calls = readLines(out / "bridge.log");
    const auto firstSave = std::find_if(calls.begin(), calls.end(),
                                        [](const std::string& l) { return l.rfind("saveToAlbumWithFile", 0) == 0; });
    ASSERT_NE(firstSave, calls.end()) << readText(out / "bridge.log");
    ASSERT_NE(firstSave, calls.begin());
    const auto firstCapture = firstSave - 1;
    // Each capture: the busy indicator until the file is written, the hand-over, then it goes.
    const std::vector<std::string> fromResult(firstCapture, calls.end());
    const std::vector<std::string> expected = {
        "showLoadingIndicator", "saveToAlbumWithFile " + (data / "0.png").string(), "pictureDidSave 1",
        "hideLoadingIndicator", "showLoadingIndicator", "saveToAlbumWithFile " + (data / "1.png").string(),
        "pictureDidSave 1", "hideLoadingIndicator",
        // The wrong and the closed answer: the picture was made, nothing was handed over.
        "showLoadingIndicator", "hideLoadingIndicator", "showLoadingIndicator", "hideLoadingIndicator",
        "showLoadingIndicator", "shareByEmailWithFile " + (data / "screen.png").string(), "hideLoadingIndicator",
        "showExitConfirmDlg"};
    EXPECT_EQ(fromResult, expected) << "one e-mail: the wrong and the closed question sent nothing";
    const std::string log = readText(out / "log.txt");
    EXPECT_EQ(headless::occurrences(log, "GATE: wrong answer; the mail composer stays closed"), 1u) << log;
    EXPECT_EQ(headless::occurrences(log, "GATE: question closed; the mail composer stays closed"), 1u);
    EXPECT_EQ(headless::occurrences(log, "GATE: answered; opening the mail composer"), 1u);
    EXPECT_EQ(std::count(calls.begin(), firstSave, "loadChartBoost"), 2) << "the selection's and the result's";
    EXPECT_EQ(std::count(calls.begin(), firstCapture, "showLoadingIndicator"), 2) << "one per doodle visit";
    EXPECT_EQ(std::count(calls.begin(), firstCapture, "hideLoadingIndicator"), 2);
    for (const char* file : {"0.png", "1.png", "screen.png"})
        EXPECT_TRUE(fs::exists(data / file)) << file;
    // The pictures hold the three strokes of both visits where they were drawn:
    // the doodle shows the picture where the result screen shows it.
    for (const char* file : {"1.png", "screen.png"}) {
        engine::Image shot;
        ASSERT_TRUE(shot.initWithImageFile((data / file).string())) << file;
        for (float doodleY : {300.0f, 240.0f, 180.0f}) {
            const float y = doodleY;
            const engine::Color4B c = shot.pixelAt(int(160 * 1.5f), shot.height() - 1 - int(y * 1.5f));
            EXPECT_TRUE(c.r > 150 && c.g < 60 && c.b < 60) << file << ": stroke drawn at " << doodleY;
        }
    }
    EXPECT_EQ(readDump(out, "back-key")["sceneStack"], nlohmann::json::array({"ResultScene"}));

    // Replay: through black to the title; the inside view is gone, the figure waits for the next pick.
    const nlohmann::json title = readDump(out, "title");
    EXPECT_EQ(title["sceneStack"], nlohmann::json::array({"TitleScene"}));
    EXPECT_TRUE(title["state"]["insideViewNode"].is_null());
    EXPECT_FALSE(title["state"]["patientNode"].is_null());
    const std::string frames = readText(out / "frames.csv");
    EXPECT_NE(frames.find("TransitionFade"), std::string::npos) << "the replay fade shows in the frame log";
    for (const char* shot : {"02-ear.png", "03-inside.png", "06-result.png", "07-doodle.png", "09-result-drawn.png",
                             "10-doodle-again.png", "11-fading.png", "12-title.png"})
        EXPECT_TRUE(fs::exists(out / shot)) << shot;
}

TEST(HeadlessResultScript, ReplayAndDoodleLiftedInOneFrameDoOnlyTheFirst) {
    ASSERT_TRUE(fs::exists(kBinary)) << "build the tiny-clinic target first: " << kBinary;
    const fs::path out = play("replay_and_doodle_together.script");
    EXPECT_EQ(readDump(out, "result")["sceneStack"], nlohmann::json::array({"ResultScene"}));
    // Doodle first: the doodle opens, replay is ignored; its back key returns to the result.
    EXPECT_EQ(readDump(out, "doodle")["sceneStack"], nlohmann::json::array({"ResultScene", "DoodleScene"}));
    const nlohmann::json back = readDump(out, "back");
    EXPECT_EQ(back["sceneStack"], nlohmann::json::array({"ResultScene"}));
    EXPECT_TRUE(findClass(back["scene"], "RenderTexture")) << "the drawing came back";
    // Replay first: the title alone, no doodle over a freed result scene.
    EXPECT_EQ(readDump(out, "after")["sceneStack"], nlohmann::json::array({"TitleScene"}));
    EXPECT_EQ(readDump(out, "title")["sceneStack"], nlohmann::json::array({"TitleScene"}));
    const std::string calls = readText(out / "bridge.log");
    EXPECT_EQ(headless::occurrences(calls, "showLoadingIndicator"), 1u) << "one doodle built: " << calls;
    EXPECT_EQ(headless::occurrences(calls, "showExitConfirmDlg"), 1u) << "the title's back key";
    EXPECT_EQ(readText(out / "log.txt").find("is gone"), std::string::npos);
}
