// Promotion address, grown-ups' gate, command line, XDG folders and locale.
#include "engine/base/Log.hpp"
#include "hosts/desktop/services/Locale.hpp"
#include "hosts/desktop/services/Options.hpp"
#include "hosts/desktop/services/PromoSettings.hpp"
#include "hosts/desktop/services/ResourceRoot.hpp"
#include "hosts/desktop/services/Spawn.hpp"
#include "hosts/desktop/services/StartupNotice.hpp"
#include "hosts/desktop/services/TouchSlots.hpp"
#include "hosts/desktop/services/XdgPaths.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace desktop;

namespace {

struct FakeEnvironment : Environment {
    std::map<std::string, std::string> values;
    std::string get(const std::string& name) const override {
        const auto it = values.find(name);
        return it == values.end() ? "" : it->second;
    }
};

fs::path scratch(const std::string& name) {
    const fs::path dir = fs::path(CLINIC_BINARY_DIR) / "test-desktop-settings" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace

TEST(PromoUrl, OnlyPlainWebAddressesAreAccepted) {
    for (const char* good : {"https://tinyclinic.example/more-games", "http://example.org", "https://a.b/c?d=e&f=g"})
        EXPECT_TRUE(isAcceptablePromoUrl(good)) << good;
    for (const char* bad : {"", "file:///etc/passwd", "https://", "https:///path", "--help", "xdg-open",
                            "https://example.org/a b", "https://example.org/\n", "javascript:alert(1)", "ftp://x"})
        EXPECT_FALSE(isAcceptablePromoUrl(bad)) << bad;
    EXPECT_FALSE(isAcceptablePromoUrl("https://e.org/" + std::string(2000, 'a')));
}

TEST(PromoUrl, OptionThenEnvironmentThenSettingsFileThenDefault) {
    const fs::path dir = scratch("promo");
    const std::string settings = (dir / "settings.conf").string();
    std::ofstream(settings) << "# the grown-ups' settings\nvolume = 3\n  promo-url =  https://file.example/x  \n";
    EXPECT_EQ(promoUrlFromSettingsFile(settings), "https://file.example/x");
    EXPECT_EQ(resolvePromoUrl("https://opt.example", "https://env.example", settings), "https://opt.example");
    EXPECT_EQ(resolvePromoUrl("", "https://env.example", settings), "https://env.example");
    EXPECT_EQ(resolvePromoUrl("", "", settings), "https://file.example/x");
    EXPECT_EQ(resolvePromoUrl("", "", (dir / "missing.conf").string()), kDefaultPromoUrl);

    std::vector<std::string> log;
    const auto previous = engine::setLogSink([&](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(resolvePromoUrl("file:///etc/passwd", "", settings), "https://file.example/x");
    engine::setLogSink(previous);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("PROMO:", 0), 0u);
}

TEST(Options, HeadlessCommandLineOfTheDriver) {
    const auto parsed = parseOptions({"--headless", "--size", "600x1000", "--data", "/d", "--lang", "ja", "--script",
                                      "s.script", "--out", "o", "--frames", "12", "--resources", "/r"});
    ASSERT_FALSE(parsed.error) << *parsed.error;
    const Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 600);
    EXPECT_EQ(o.height, 1000);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.language, "ja");
    EXPECT_EQ(o.scriptPath, "s.script");
    EXPECT_EQ(o.outDir, "o");
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.resourceDir, "/r");
    for (const char* tag : {"ja-JP", "ja_JP.UTF-8", "JA"}) {
        EXPECT_EQ(parseOptions({"--lang", tag}).options.language, "ja") << tag;
    }
    EXPECT_EQ(parseOptions({"--record", "session.script"}).options.recordPath, "session.script");
    const auto automatic = parseOptions({"--lang", "auto", "--verbose"});
    EXPECT_TRUE(automatic.options.languageAuto);
    EXPECT_EQ(automatic.options.language, "");
    EXPECT_TRUE(automatic.options.verbose);
    const auto plain = parseOptions({});
    EXPECT_FALSE(plain.options.headless);
    EXPECT_EQ(plain.options.width, 0);
    EXPECT_EQ(plain.options.frames, -1);
}

TEST(Options, BadArgumentsAreNamed) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--size", "480"}, "bad --size '480'"},      {{"--size", "0x800"}, "bad --size"},
        {{"--size", "480x800x2"}, "bad --size"},      {{"--size", "99999x800"}, "bad --size"},
        {{"--frames", "-3"}, "bad --frames"},         {{"--frames", "1e3"}, "bad --frames"},
        {{"--script"}, "needs a value"},              {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "extra"}, "unknown option 'extra'"}, {{"--lang", "1"}, "bad --lang '1'"},
        {{"--record"}, "needs a value"},
        {{"--headless", "--record", "s.script"}, "--record records a window session"},
    };
    for (const auto& [args, message] : cases) {
        const auto parsed = parseOptions(args);
        ASSERT_TRUE(parsed.error) << args[0];
        EXPECT_NE(parsed.error->find(message), std::string::npos) << *parsed.error;
    }
}

TEST(XdgPaths, DataAndPictureFoldersFollowTheEnvironment) {
    FakeEnvironment env;
    env.values = {{"HOME", "/home/kid/"}};
    EXPECT_EQ(defaultDataDir(env), "/home/kid/.local/share/tiny-clinic/");
    EXPECT_EQ(albumDir(env, false), "/home/kid/Pictures/Tiny Clinic");
    env.values["XDG_DATA_HOME"] = "relative/ignored";
    EXPECT_EQ(defaultDataDir(env), "/home/kid/.local/share/tiny-clinic/");
    env.values["XDG_DATA_HOME"] = "/xdg/data/";
    env.values["XDG_PICTURES_DIR"] = "/media/photos/";
    EXPECT_EQ(defaultDataDir(env), "/xdg/data/tiny-clinic/");
    EXPECT_EQ(albumDir(env, false), "/media/photos/Tiny Clinic");
}

// gettext's order: LANGUAGE (a list, skipped under the C locale), then
// LC_ALL, LC_MESSAGES, LANG; --lang before all of them, the kept one next.
TEST(Locale, LanguageFollowsGettextsOrderWithTheOptionAndTheKeptOneFirst) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string option, saved, expected;
    };
    const std::vector<Case> cases = {
        {{}, "", "", "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "", "", "ja"},
        {{{"LANG", "C.UTF-8"}}, "", "", "en"},
        {{{"LANG", "de_DE"}, {"LC_ALL", "POSIX"}}, "", "", "en"},
        {{{"LANG", "en_US"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "", "", "fr"},
        {{{"LC_ALL", "it_IT"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "", "", "it"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ko_KR.UTF-8"}}, "", "", "ko"},
        {{{"LANGUAGE", "ja:en"}, {"LANG", "de_DE"}}, "", "", "ja"},
        {{{"LANGUAGE", "eo:de"}, {"LANG", "en_US.UTF-8"}}, "", "", "de"},
        {{{"LANGUAGE", "pt_BR:pt:en"}, {"LANG", "pt_BR"}}, "", "", "pt"},
        {{{"LANGUAGE", "eo:tlh"}, {"LANG", "de_DE"}}, "", "", "en"},
        {{{"LANGUAGE", "::ru"}, {"LANG", "de_DE"}}, "", "", "ru"},
        {{{"LANGUAGE", "fr"}, {"LANG", "C"}}, "", "", "en"},
        {{{"LANGUAGE", "fr"}}, "", "", "en"},
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE"}}, "", "", "en"},
        {{{"LANGUAGE", ""}, {"LANG", "zh_CN.UTF-8"}}, "", "", "zh"},
        {{{"LANG", "eo"}}, "", "", "en"},
        {{{"LANG", "x"}}, "", "", "en"},
        {{{"LANGUAGE", "fr"}, {"LANG", "de_DE"}}, "es", "", "es"},
        {{{"LANGUAGE", "fr"}, {"LANG", "de_DE"}}, "", "ko", "ko"},
        {{{"LANG", "de_DE"}}, "ja", "ko", "ja"},
        {{{"LANG", "de_DE"}}, "", "1234", "de"},
        {{{"LANG", "de_DE"}}, "", "", "de"},
    };
    for (const Case& c : cases) {
        FakeEnvironment env;
        env.values = c.env;
        std::string described;
        for (const auto& [name, value] : c.env) described += name + "=" + value + " ";
        EXPECT_EQ(chooseLanguage(c.option, c.saved, env), c.expected)
            << described << "--lang '" << c.option << "', kept '" << c.saved << "'";
    }
}

TEST(TouchSlots, LowestFreeIdPerPointerAndAnEleventhIsIgnored) {
    TouchSlots slots;
    for (int key = 100; key < 110; ++key) EXPECT_EQ(slots.acquire(key), key - 100);
    EXPECT_FALSE(slots.acquire(110));
    EXPECT_EQ(slots.acquire(103), 3) << "a pointer keeps its id";
    EXPECT_EQ(slots.release(103), 3);
    EXPECT_FALSE(slots.find(103));
    EXPECT_EQ(slots.acquire(-1), 3) << "the freed id is reused";
    EXPECT_FALSE(slots.release(555));
    EXPECT_EQ(slots.releaseAll().size(), 10u);
    EXPECT_EQ(slots.acquire(7), 0);
}

TEST(Spawn, ProgramsRunWithoutAShellAndMissingOnesFail) {
    EXPECT_EQ(runAndCapture({"printf", "%s|", "a b", "$HOME;x"}), std::optional<std::string>("a b|$HOME;x|"));
    EXPECT_FALSE(runAndCapture({"false"}));
    EXPECT_FALSE(runAndCapture({"tiny-clinic-no-such-program"}));
    EXPECT_FALSE(spawnDetached({"tiny-clinic-no-such-program", "x"}));
    EXPECT_FALSE(spawnDetached({}));
    EXPECT_TRUE(spawnDetached({"true"}));
}

TEST(Spawn, ADetachedProgramsEndIsToldWithItsStatusWhenCollected) {
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"true"}, 0}, {{"false"}, 1}, {{"sh", "-c", "exit 3"}, 3}, {{"sh", "-c", "kill -KILL $$"}, 128 + 9}};
    for (const auto& [argv, status] : cases) {
        SCOPED_TRACE(argv.back());
        std::vector<int> told;
        ASSERT_TRUE(spawnDetached(argv, [&](int s) { told.push_back(s); }));
        EXPECT_TRUE(told.empty()) << "never waited for at the start";
        for (int i = 0; i < 400 && told.empty(); ++i) {
            reapChildren();
            usleep(5000);
        }
        EXPECT_EQ(told, std::vector<int>{status});
    }
    bool told = false;
    EXPECT_FALSE(spawnDetached({"tiny-clinic-no-such-program"}, [&](int) { told = true; }));
    for (int i = 0; i < 20; ++i) reapChildren();
    EXPECT_FALSE(told) << "a program that never started has no end to tell";
}

TEST(ResourceRoot, BuildTreeThenInstalledTree) {
    const fs::path dir = scratch("resources");
    fs::create_directories(dir / "build" / "hosts" / "desktop");
    fs::create_directories(dir / "build" / "resources" / "root");
    fs::create_directories(dir / "prefix" / "bin");
    fs::create_directories(dir / "prefix" / "share" / "tiny-clinic" / "resources");
    const std::string built = (dir / "build" / "hosts" / "desktop" / "tiny-clinic").string();
    const std::string installed = (dir / "prefix" / "bin" / "tiny-clinic").string();
    EXPECT_EQ(findResourceRoot(built), "") << "a folder without the strings table is not a resource root";
    std::ofstream(dir / "build" / "resources" / "root" / "en.txt") << "\"k\" = \"v\";\n";
    std::ofstream(dir / "prefix" / "share" / "tiny-clinic" / "resources" / "en.txt") << "\"k\" = \"v\";\n";
    EXPECT_EQ(findResourceRoot(built), (dir / "build" / "resources" / "root").string() + "/");
    EXPECT_EQ(findResourceRoot(installed), (dir / "prefix" / "share" / "tiny-clinic" / "resources").string() + "/");
}

TEST(StartupNotice, TheRemoveMessageQuotesWhatNeedsItAndTravelsInTwentyBytePieces) {
    EXPECT_EQ(startupRemoveMessage("openbox-1-host-tiny_TIME42"), "remove: ID=openbox-1-host-tiny_TIME42");
    EXPECT_EQ(startupRemoveMessage("a b"), "remove: ID=\"a b\"");
    EXPECT_EQ(startupRemoveMessage("x\"y\\z"), "remove: ID=\"x\\\"y\\\\z\"");

    const auto pieces = startupMessagePieces("remove: ID=12345678"); // 19 bytes and its NUL: one piece
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], std::string("remove: ID=12345678\0", 20));
    const auto two = startupMessagePieces("remove: ID=123456789"); // 20 bytes: the NUL needs a second
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], std::string(20, '\0'));
    std::string joined;
    for (const auto& piece : startupMessagePieces(startupRemoveMessage(std::string(50, 'q')))) {
        EXPECT_EQ(piece.size(), 20u);
        joined += piece;
    }
    EXPECT_EQ(joined.substr(0, joined.find('\0')), "remove: ID=" + std::string(50, 'q'));
}
