#include "hosts/desktop/services/DesktopBridge.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "hosts/desktop/services/Dialogs.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace desktop;

namespace {

/// Answers every dialog with the scripted button and remembers what was asked.
class ScriptedDialogs : public Dialogs {
public:
    int answer = -1;
    std::vector<std::string> messages;
    std::vector<std::vector<std::string>> buttons;

    void ask(const std::string&, const std::string& message, const std::vector<std::string>& labels,
             Chosen chosen) override {
        messages.push_back(message);
        buttons.push_back(labels);
        chosen(answer);
    }
};

class DesktopBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::path(CLINIC_BINARY_DIR) / "test-desktop-bridge" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "data");
        engine::FileUtils::instance().setWritablePath((m_root / "data").string() + "/");
        engine::UserDefault::instance().setFilePath((m_root / "data" / "UserDefault.xml").string());
        engine::UserDefault::instance().purge();
        m_previous = engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
        m_config.albumFolder = (m_root / "Pictures" / "Tiny Clinic").string();
        m_config.promoUrl = "https://tinyclinic.example/more-games";
        m_config.emailProgram = "tiny-clinic-no-such-mailer";
        m_config.openProgram = "tiny-clinic-no-such-browser";
    }
    void TearDown() override {
        engine::setLogSink(m_previous);
        fs::remove_all(m_root);
    }
    bool logged(const std::string& part) const {
        for (const auto& line : m_log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string picture(const std::string& name) {
        const fs::path path = m_root / "data" / name;
        std::ofstream(path, std::ios::binary) << std::string("\x89PNG\r\n\x1a\nIHDR....", 16);
        return path.string();
    }
    static int counter() { return engine::UserDefault::instance().getIntegerForKey(PictureSharing::kAlbumCounterKey, 0); }

    fs::path m_root;
    DesktopServicesConfig m_config;
    ScriptedDialogs m_dialogs;
    std::vector<std::string> m_log;
    engine::LogSink m_previous;
};

} // namespace

TEST_F(DesktopBridgeTest, AlbumSavesMoveThePictureAndAdvanceTheCounterOnlyOnSuccess) {
    DesktopBridge bridge(m_config, m_dialogs, {});
    const std::string screen = picture("screen.png");
    bridge.saveToAlbumWithFile(picture("0.png"));
    bridge.saveToAlbumWithFile(picture("1.png"));
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_config.albumFolder), fs::directory_iterator()), 2);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(m_root / "data"))
        if (entry.path().extension() == ".png") kept.push_back(entry.path().string());
    EXPECT_EQ(kept, std::vector<std::string>{screen}) << "the data folder keeps only the e-mail's picture";
    EXPECT_TRUE(logged(">>>>>>pictureDidSave"));

    m_log.clear();
    bridge.saveToAlbumWithFile((m_root / "data" / "missing.png").string());
    EXPECT_EQ(counter(), 2) << "a failed copy is reported as not saved";
    EXPECT_FALSE(logged(">>>>>>pictureDidSave"));
    EXPECT_TRUE(logged(">>>>>>lalalalalalalalal>>>>>>>>>"));
    EXPECT_TRUE(logged("ALBUM:"));
}

TEST_F(DesktopBridgeTest, MissingMailComposerAndBrowserGiveAClearLogLine) {
    DesktopBridge bridge(m_config, m_dialogs, {});
    const std::string screen = picture("screen.png");
    bridge.shareByEmailWithFile(screen);
    EXPECT_TRUE(logged("EMAIL: no mail composer: cannot start 'tiny-clinic-no-such-mailer'"));
    EXPECT_TRUE(logged(screen));

    bridge.openVeltoUrl();
    EXPECT_TRUE(logged("PROMO: no web browser: cannot start 'tiny-clinic-no-such-browser'"));
}

TEST_F(DesktopBridgeTest, MailComposerGetsThePictureAsOneArgumentWithoutAShell) {
    // A stand-in composer that writes its arguments, one per line.
    const fs::path mailer = m_root / "fake-mailer";
    const fs::path record = m_root / "args.txt";
    std::ofstream(mailer) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << record.string()
                          << ".tmp' && mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
    fs::permissions(mailer, fs::perms::owner_all);
    m_config.emailProgram = mailer.string();
    DesktopBridge bridge(m_config, m_dialogs, {});
    const std::string path = picture("screen; touch hacked.png");
    bridge.shareByEmailWithFile(path);
    for (int i = 0; i < 400 && !fs::exists(record); ++i) usleep(5000);
    std::ifstream in(record);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    ASSERT_GE(args.size(), 2u);
    EXPECT_EQ(args[args.size() - 2], "--attach");
    EXPECT_EQ(args.back(), path);
    EXPECT_FALSE(logged("EMAIL:"));
}

TEST_F(DesktopBridgeTest, PromotionSiteGoesToTheOpenerAsOneArgument) {
    const fs::path opener = m_root / "fake-opener";
    const fs::path record = m_root / "opened.txt";
    std::ofstream(opener) << "#!/bin/sh\necho \"$#:$1\" > '" << record.string() << ".tmp' && mv '" << record.string()
                          << ".tmp' '" << record.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    m_config.openProgram = opener.string();
    DesktopBridge bridge(m_config, m_dialogs, {});
    bridge.openVeltoUrl();
    for (int i = 0; i < 400 && !fs::exists(record); ++i) usleep(5000);
    std::ifstream in(record);
    std::string opened;
    std::getline(in, opened);
    EXPECT_EQ(opened, "1:" + m_config.promoUrl);
    EXPECT_TRUE(m_dialogs.messages.empty()) << "the grown-ups' question is GatedBridge's";
}

TEST_F(DesktopBridgeTest, ExitConfirmationQuitsOnlyOnLeave) {
    int quits = 0;
    DesktopBridge bridge(m_config, m_dialogs, [&] { ++quits; });
    for (int answer : {-1, 0}) {
        m_dialogs.answer = answer;
        bridge.showExitConfirmDlg();
    }
    EXPECT_EQ(quits, 0);
    m_dialogs.answer = 1;
    bridge.showExitConfirmDlg();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(m_dialogs.buttons.back(), (std::vector<std::string>{"Stay", "Leave"}));
}

TEST_F(DesktopBridgeTest, BusyIndicatorFlagAndTheLoggedAppPromotionNoOp) {
    DesktopBridge bridge(m_config, m_dialogs, {});
    EXPECT_FALSE(bridge.isBusy());
    bridge.showLoadingIndicator();
    EXPECT_TRUE(bridge.isBusy());
    bridge.hideLoadingIndicator();
    EXPECT_FALSE(bridge.isBusy());
    bridge.loadChartBoost();
    EXPECT_TRUE(logged("loadChartBoost"));
    EXPECT_TRUE(m_dialogs.messages.empty());
}
