// The strings table read from real files in a temporary resource root.

#include "game/core/strings/LocalisedStrings.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "game/core/strings/DeviceLanguage.hpp"

#include <cstdlib>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using localisation::LocalisedStrings;

// One row of the table test: the files to write, the language to read them in, and what the table
// must then answer. A key that the table lacks is expected to come back as its own text.
struct Case {
    const char* name;
    const char* language;
    std::map<std::string, std::string> files;                 // file name -> content
    std::vector<std::pair<std::string, std::string>> lookups; // key -> expected text
    // How many keys the table holds after reading, so a key given twice counts once.
    std::size_t entries;
};

// Builds an entry of an exact length, so tests can stand right on the buffer's limit. "Fits" at
// 100 bytes gets a value of 100 - 4 - 6 = 90. entryBytes must be at least the key's length plus 6,
// or the unsigned subtraction wraps round to a huge size.
std::string longEntry(const std::string& key, std::size_t entryBytes) {
    // From just after the opening quote to the semicolon: key, `" = "`, value, `"`.
    const std::size_t value = entryBytes - key.size() - 6;
    return "\"" + key + "\" = \"" + std::string(value, 'v') + "\";";
}

std::vector<Case> cases() {
    // The two entries differ by one byte of length: kEntryBufferSize - 1 is the longest that is
    // read, and kEntryBufferSize is dropped whole, while the entry after it is still read.
    const std::string fits = longEntry("Fits", LocalisedStrings::kEntryBufferSize - 1);
    const std::string tooLong = longEntry("Long", LocalisedStrings::kEntryBufferSize);
    // The rows pin down odd input as well as good. An entry runs from a quote to the next
    // semicolon; its key ends at the second quote and its value lies between the third and fourth.
    // In the stray quote row this makes "v1\n" the key, Pencil the separator and " = " the value.
    // Japanese reads jp.txt, Korean and Chinese read files of their own, and Dutch falls to
    // en.txt. A language whose own file is absent gets an empty table, not the English one.
    return {
        {"translationAndMissingKey",
         "en",
         {{"en.txt", "\"Pencil\" = \"Bleistift\";\n"}},
         {{"Pencil", "Bleistift"}, {"Chalk", "Chalk"}},
         1},
        {"laterDuplicateWins",
         "en",
         {{"en.txt", "\"Stamp\" = \"one\";\n\"Stamp\" = \"two\";\n"}},
         {{"Stamp", "two"}},
         1},
        {"emptyValueIgnored",
         "en",
         {{"en.txt", "\"Pencil\" = \"\";\n\"Chalk\" = \"C\";"}},
         {{"Pencil", "Pencil"}, {"Chalk", "C"}},
         1},
        {"headerSkipped", "en", {{"en.txt", "Strings table v1\n\"Chalk\" = \"C\";\n"}}, {{"Chalk", "C"}}, 1},
        // The quote in the header opens an entry that swallows the first real one.
        {"strayQuoteInHeaderStartsEntry",
         "en",
         {{"en.txt", "Table \"v1\n\"Pencil\" = \"P\";\n\"Chalk\" = \"C\";\n"}},
         {{"Pencil", "Pencil"}, {"v1\n", " = "}, {"Chalk", "C"}},
         2},
        {"finalEntryWithoutSemicolon",
         "en",
         {{"en.txt", "\"Chalk\" = \"C\";\n\"Stamp\" = \"S\""}},
         {{"Chalk", "C"}, {"Stamp", "S"}},
         2},
        {"emptyEntriesAndBareQuotes",
         "en",
         {{"en.txt", "\";\"\" = \"x\";\"Chalk\" = \"C\";\"Stamp\""}},
         {{"Chalk", "C"}, {" = ", " = "}, {"Stamp", "Stamp"}},
         1},
        {"separatorNeededBetweenKeyAndValue", "en", {{"en.txt", "\"Chalk\"\"C\";"}}, {{"Chalk", "Chalk"}}, 0},
        {"utf8PassesThrough", "ja", {{"jp.txt", "\"Pencil\" = \"えんぴつ\";"}}, {{"Pencil", "えんぴつ"}}, 1},
        {"japanesePicksJpTable",
         "ja",
         {{"en.txt", "\"Chalk\" = \"english\";"}, {"jp.txt", "\"Chalk\" = \"チョーク\";"}},
         {{"Chalk", "チョーク"}},
         1},
        {"tableLanguagesPickTheirOwnFile",
         "ko",
         {{"en.txt", "\"Chalk\" = \"english\";"}, {"ko.txt", "\"Chalk\" = \"분필\";"}},
         {{"Chalk", "분필"}},
         1},
        {"simplifiedChinesePicksZh",
         "zh",
         {{"en.txt", "\"Chalk\" = \"english\";"}, {"zh.txt", "\"Chalk\" = \"粉笔\";"}},
         {{"Chalk", "粉笔"}},
         1},
        {"otherLanguagesPickEnTable",
         "nl",
         {{"en.txt", "\"Chalk\" = \"english\";"}, {"jp.txt", "\"Chalk\" = \"チョーク\";"}},
         {{"Chalk", "english"}},
         1},
        {"missingFileGivesEmptyTable",
         "ja",
         {{"en.txt", "\"Chalk\" = \"english\";"}},
         {{"Chalk", "Chalk"}},
         0},
        {"emptyFileGivesEmptyTable", "en", {{"en.txt", ""}}, {{"Pencil", "Pencil"}}, 0},
        {"entryFillingTheBufferIsRead", "en", {{"en.txt", fits + "\"Chalk\" = \"C\";"}}, {{"Chalk", "C"}}, 2},
        {"entryLongerThanTheBufferIsDropped",
         "en",
         {{"en.txt", tooLong + "\"Chalk\" = \"C\";"}},
         {{"Long", "Long"}, {"Chalk", "C"}},
         1},
    };
}

class LocalisedStringsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/kvlanguages-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_previousRoot = engine::FileUtils::instance().resourceRoot();
        // Silences the log during the tests and keeps the sink that was there, which setLogSink
        // hands back.
        m_previousSink = engine::setLogSink([](const std::string&) {});
    }
    // The root and the sink are shared by the process and go back first; the folder is deleted
    // once nothing points to it any more.
    void TearDown() override {
        engine::FileUtils::instance().setResourceRoot(m_previousRoot);
        engine::setLogSink(m_previousSink);
        localisation::setDeviceLanguage("en");
        fs::remove_all(m_root);
    }
    // Prepares the folder for one case. It is emptied first because several cases share it in one
    // test: an en.txt or jp.txt left by an earlier row would spoil the missing file case.
    void install(const Case& c) {
        for (const auto& entry : fs::directory_iterator(m_root))
            fs::remove(entry.path());
        for (const auto& [name, content] : c.files) {
            // Binary mode writes the bytes unchanged. The stream is a temporary that closes at the
            // end of the statement, so the content is on disk before a table reads it.
            std::ofstream(m_root / name, std::ios::binary) << content;
        }
        engine::FileUtils::instance().setResourceRoot(m_root.string());
        localisation::setDeviceLanguage(c.language);
    }

    fs::path m_root;
    std::string m_previousRoot;
    engine::LogSink m_previousSink;
};

TEST_F(LocalisedStringsTest, ReadsTablesAsTheFormatSays) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        install(c);
        LocalisedStrings table;
        // The code reported is the device language, not the file's name: "ja" for jp.txt, and "nl"
        // even though en.txt was read.
        EXPECT_EQ(table.languageCode(), c.language);
        EXPECT_EQ(table.size(), c.entries);
        for (const auto& [key, expected] : c.lookups)
            EXPECT_EQ(table.valueForString(key), expected);
    }
}

// Puts something unreadable in the place of en.txt. A pipe with no writer could block the reader
// and /dev/zero never ends, so the test would hang if the file were simply opened and read. The
// huge file starts with a valid entry, followed by 1048576 spaces, which shows that it is refused
// for its size and not for its content.
TEST_F(LocalisedStringsTest, ATableThatIsNotARegularFileOrTooLargeIsMissingWithOneLine) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directories(p / "x"); }},
        {"huge", [](const fs::path& p) { std::ofstream(p) << "\"Chalk\" = \"C\";" << std::string(1 << 20, ' '); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder case leaves a directory with something in it, which the plain remove in
        // install() cannot delete, so the whole root is made anew.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        install({c.what, "en", {}, {}, 0});
        // Made after install(), which empties the folder.
        c.make(m_root / "en.txt");
        std::vector<std::string> lines;
        engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
        LocalisedStrings table;
        // The recording sink refers to a vector that ends with this round, so it is replaced as
        // soon as the table has been built.
        engine::setLogSink([](const std::string&) {});
        EXPECT_EQ(table.size(), 0u);
        EXPECT_EQ(table.valueForString("Chalk"), "Chalk");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("en.txt"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("treated as missing"), std::string::npos) << lines[0];
    }
}

TEST_F(LocalisedStringsTest, EntryFillingTheWholeBufferKeepsItsValue) {
    // The 10 is 4 bytes of key and 6 of quotes and separator, which leaves kEntryBufferSize - 11
    // for the value.
    const std::size_t valueBytes = LocalisedStrings::kEntryBufferSize - 1 - 10; // "Fits" + quotes, " = "
    install({"fits", "en", {{"en.txt", "\"Fits\" = \"" + std::string(valueBytes, 'v') + "\";"}}, {}, 1});
    LocalisedStrings table;
    const std::string value = table.valueForString("Fits");
    EXPECT_EQ(value.size(), valueBytes);
    // No byte other than 'v' may turn up, so the value has neither lost its end nor picked up
    // anything beyond it.
    EXPECT_EQ(value.find_first_not_of('v'), std::string::npos);
}

// current() builds the shared table on its first call and hands out the same one from then on, so
// a later change of language is not seen. The test must therefore be the first in its process to
// call current().
TEST_F(LocalisedStringsTest, ProcessTableIsBuiltOnceFromTheFirstLanguage) {
    install({"first", "ja", {{"jp.txt", "\"Stamp\" = \"スタンプ\";"}, {"en.txt", ""}}, {}, 0});
    LocalisedStrings* first = LocalisedStrings::current();
    localisation::setDeviceLanguage("en");
    EXPECT_EQ(LocalisedStrings::current(), first);
    EXPECT_EQ(LocalisedStrings::current()->valueForString("Stamp"), "スタンプ");
}

} // namespace
