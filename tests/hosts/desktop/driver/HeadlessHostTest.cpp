#include "hosts/desktop/driver/HeadlessHost.hpp"

#include "tests/support/demo/DemoApplication.hpp"
#include "hosts/desktop/script/Script.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The headless host in this process, running the engine demo into a fresh OUT.
class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_out = fs::path(CLINIC_BINARY_DIR) / "test-headless-host" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_out);
        m_config.width = 240;
        m_config.height = 400;
        m_config.outDir = m_out.string();
        m_config.resourceDir = m_out.string();
    }
    std::string play(driver::HeadlessHost& host, const std::string& script) {
        const auto parsed = driver::parseScript(script);
        if (parsed.error) return *parsed.error;
        driver::ScriptRunner runner(host);
        return runner.run(parsed.commands);
    }
    static engine::AppRunner::Factory demo() { return [] { return std::make_unique<demo::DemoApplication>(); }; }

    fs::path m_out;
    driver::HeadlessConfig m_config;
};

} // namespace

TEST_F(HeadlessHostTest, TouchesKeysAndLostContextReachTheAppAndTheOutputs) {
    std::string error;
    {
        driver::HeadlessHost host(m_config, demo());
        ASSERT_TRUE(host.start(error)) << error;
        EXPECT_EQ(play(host, "wait 0.1\ndrag 160 100 40 60 0.2\nkey back\ncontext-lost\nwait 0.05\n"
                             "screenshot shot\ndump state\n"),
                  "");
        EXPECT_EQ(host.framesRun(), 6 + 12 + 3) << "wait, drag and wait frames";
    }
    const auto dump = nlohmann::json::parse(readText(m_out / "state.json"));
    EXPECT_EQ(dump["sceneStack"], nlohmann::json::array({"DemoLayer"}));
    EXPECT_NEAR(dump["window"][1].get<double>(), 320.0 * 400 / 240, 1e-3);
    EXPECT_EQ(dump["state"]["demo"], true);
    EXPECT_TRUE(dump["state"]["patientId"].is_null()) << "the fixed keys are there even when the app has none";
    EXPECT_EQ(dump["state"]["albumCounter"], 0);
    const auto& layer = dump["scene"]["children"][0];
    const auto& ball = layer["children"][1];
    EXPECT_EQ(ball["pos"], nlohmann::json::array({40.0, 60.0})) << "the ball followed the drag to its end";
    EXPECT_EQ(readText(m_out / "bridge.log"), "showExitConfirmDlg\n");
    EXPECT_TRUE(fs::exists(m_out / "audio.log"));
    EXPECT_NE(readText(m_out / "log.txt").find("DEMO: running the engine demo"), std::string::npos);
    const std::string frames = readText(m_out / "frames.csv");
    EXPECT_EQ(std::count(frames.begin(), frames.end(), '\n'), 1 + 21);
    EXPECT_NE(frames.find("\n21,DemoLayer,"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_out / "data")) << "the default writable folder lives in OUT";
    EXPECT_GT(fs::file_size(m_out / "shot.png"), 100u);
}

TEST_F(HeadlessHostTest, AnUnwritableOutFolderFailsToStart) {
    fs::create_directories(m_out);
    std::ofstream(m_out / "file") << "x";
    m_config.outDir = (m_out / "file" / "out").string();
    driver::HeadlessHost host(m_config, demo());
    std::string error;
    EXPECT_FALSE(host.start(error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}
