#include "hosts/desktop/services/DesktopBridge.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "hosts/desktop/services/Dialogs.hpp"
#include "hosts/desktop/services/Spawn.hpp"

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
    std::vector<std::string> notices;
    bridge.setTroubleNotice([&](const std::string& text) { notices.push_back(text); });
    const std::string screen = picture("screen.png");
    bridge.shareByEmailWithFile(screen);
    EXPECT_TRUE(logged("EMAIL: no mail composer: cannot start 'tiny-clinic-no-such-mailer'"));
    EXPECT_TRUE(logged(screen));
    EXPECT_EQ(notices, std::vector<std::string>{DesktopBridge::kNoMailText}) << "told at once, nothing to wait for";

    bridge.openVeltoUrl();
    EXPECT_TRUE(logged("PROMO: no web browser: cannot start 'tiny-clinic-no-such-browser'"));
    EXPECT_EQ(notices, (std::vector<std::string>{DesktopBridge::kNoMailText, DesktopBridge::kNoSiteText}));
}

// Launchers that start and then exit: xdg-open and xdg-email say by their
// status whether they could do it, and only a failure soon after the start is
// told to the player (a launcher that ran the browser itself returns with it).
TEST_F(DesktopBridgeTest, ALauncherThatFailsIsToldToThePlayerOnlyWhenItFailsInTime) {
    struct Case {
        const char* name;
        const char* script;  ///< the launcher's body
        bool email;          ///< the mail composer, else the site
        const char* logLine; ///< what the log says of its end
        bool fails;
        bool told;
    };
    const Case cases[] = {
        {"mailer-succeeds", "exit 0", true, "has done its part", false, false},
        {"mailer-lacks-a-tool", "exit 3", true, "a tool it needs could not be found (status 3)", true, true},
        {"opener-action-failed", "exit 4", false, "the action failed (status 4)", true, true},
        {"opener-killed", "kill -TERM $$", false, "ended by a signal (status 143)", true, true},
        {"opener-fails-late", "sleep 0.4; exit 4", false, "too late to tell the player", true, false},
    };
    m_config.tellFailuresWithin = 0.2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path launcher = m_root / c.name;
        std::ofstream(launcher) << "#!/bin/sh\n" << c.script << "\n";
        fs::permissions(launcher, fs::perms::owner_all);
        (c.email ? m_config.emailProgram : m_config.openProgram) = launcher.string();
        DesktopBridge bridge(m_config, m_dialogs, {});
        std::vector<std::string> notices;
        bridge.setTroubleNotice([&](const std::string& text) { notices.push_back(text); });
        m_log.clear();
        c.email ? bridge.shareByEmailWithFile(picture("screen.png")) : bridge.openVeltoUrl();
        EXPECT_TRUE(notices.empty()) << "a launcher that starts is not judged before it ends";
        for (int i = 0; i < 400 && !logged(launcher.string() + "'"); ++i) {
            reapChildren();
            usleep(5000);
        }
        ASSERT_TRUE(logged(launcher.string() + "'")) << "its end is reported";
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_EQ(logged("failed after"), c.fails);
        const std::vector<std::string> expected =
            c.told ? std::vector<std::string>{c.email ? DesktopBridge::kNoMailText : DesktopBridge::kNoSiteText}
                   : std::vector<std::string>{};
        EXPECT_EQ(notices, expected);
    }
}

TEST_F(DesktopBridgeTest, ALauncherEndingAfterTheBridgeIsGoneReportsNowhere) {
    const fs::path launcher = m_root / "slow-opener";
    const fs::path ending = m_root / "ending";
    std::ofstream(launcher) << "#!/bin/sh\nsleep 0.1\ntouch '" << ending.string() << "'\nexit 4\n";
    fs::permissions(launcher, fs::perms::owner_all);
    m_config.openProgram = launcher.string();
    int told = 0;
    {
        DesktopBridge bridge(m_config, m_dialogs, {});
        bridge.setTroubleNotice([&](const std::string&) { ++told; });
        bridge.openVeltoUrl();
    }
    for (int i = 0; i < 400 && !fs::exists(ending); ++i) usleep(5000);
    usleep(100000);
    EXPECT_GE(reapChildren(), 1) << "the launcher is still collected";
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(logged("failed after"));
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
