// The album report and the wrappers' routing to the installed backend.

#include "game/core/bridge/PictureSharing.hpp"

#include "BridgeTestSupport.hpp"
#include "game/core/bridge/ExitConfirm.hpp"
#include "game/core/bridge/RecordingPlatformBridge.hpp"
#include "game/core/bridge/LoadingIndicator.hpp"
#include "game/core/bridge/PromotionServices.hpp"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Checks how album reports are handled and that the game's wrappers reach the installed platform
// backend. A report logs its lines, moves the stored counter on success and then calls the save
// answer, if one is set. The fixture starts with no backend, so a test either plays the reports by
// hand or installs a recorder, which replies to each album save itself and so runs the same report
// path.
const char* const kSaved = ">>>>>>pictureDidSave";
// Logged for each report, failed ones included. On success kSaved comes just before it.
const char* const kAlways = ">>>>>>lalalalalalalalal>>>>>>>>>";

// A reply of 7 counts the same as 1; only the 0 leaves the counter alone. Hence two pairs of log
// lines and then a single one.
TEST_F(BridgeTest, PictureDidSaveCountsOnlySuccessfulSavesAndPersists) {
    PictureSharing::pictureDidSave(1);
    PictureSharing::pictureDidSave(7);
    PictureSharing::pictureDidSave(0);
    EXPECT_EQ(persistedCounter(), 2);
    EXPECT_EQ(m_log, (std::vector<std::string>{kSaved, kAlways, kSaved, kAlways, kAlways}));
}

TEST_F(BridgeTest, EveryReportReachesTheSaveAnswerAfterTheCounterMoved) {
    std::vector<std::string> answers;
    PictureSharing::setSaveAnswer([&](bool saved, const std::string& path) {
        // persistedCounter() reads the file afresh, so the number noted here proves that the new
        // count was on disk before the answer ran.
        answers.push_back((saved ? "saved " : "failed ") + path + " at " + std::to_string(persistedCounter()));
    });
    PictureSharing::pictureDidSave(0);
    PictureSharing::saveToAlbumWithFile("/w/0.png");
    PictureSharing::pictureDidSave(1);
    PictureSharing::saveToAlbumWithFile("/w/1.png");
    PictureSharing::pictureDidSave(0);
    EXPECT_TRUE(PictureSharing::setSaveAnswer({})) << "the installed answer comes back";
    EXPECT_FALSE(PictureSharing::setSaveAnswer({}));
    PictureSharing::pictureDidSave(1);
    // The first report has no path yet and finds no counter, hence the empty path and the -1. The
    // failure at the end still names its file and leaves the count at 1. The report sent after the
    // answer was removed adds no entry.
    EXPECT_EQ(answers, (std::vector<std::string>{"failed  at -1", "saved /w/0.png at 1", "failed /w/1.png at 1"}));
}

TEST_F(BridgeTest, FailedSaveOnAFreshStoreLeavesTheCounterAbsent) {
    PictureSharing::pictureDidSave(0);
    // Asks for the key itself, because reading a value could not tell an absent counter from one
    // stored with the default.
    EXPECT_FALSE(engine::UserDefault::instance().hasKey("CAKE_PICTURE"));
    EXPECT_EQ(m_log, (std::vector<std::string>{kAlways}));
}

// Adding one to INT_MAX would overflow, so a successful save has to leave the counter where it is.
TEST_F(BridgeTest, CounterAtTheLargestIntStaysThere) {
    engine::UserDefault::instance().setIntegerForKey("CAKE_PICTURE", INT_MAX);
    PictureSharing::pictureDidSave(1);
    EXPECT_EQ(persistedCounter(), INT_MAX);
}

struct RoutedCall {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> lines;
};

// One table serves the test with a backend and the one without. The album entry expects two lines
// because the recorder sends its reply within the same call.
std::vector<RoutedCall> routedCalls() {
    return {
        {"exit", [] { showExitConfirmDlg(); }, {"showExitConfirmDlg"}},
        {"album",
         [] { PictureSharing::saveToAlbumWithFile("/data/w/0.png"); },
         {"saveToAlbumWithFile /data/w/0.png", "pictureDidSave 1"}},
        {"mail",
         [] { PictureSharing::shareByEmailWithFile("/data/w/screen.png"); },
         {"shareByEmailWithFile /data/w/screen.png"}},
        {"show", [] { LoadingIndicator::showLoadingIndicator(); }, {"showLoadingIndicator"}},
        {"hide", [] { LoadingIndicator::hideLoadingIndicator(); }, {"hideLoadingIndicator"}},
        {"site", [] { PromotionServices::openVeltoUrl(); }, {"openVeltoUrl"}},
        {"promo", [] { PromotionServices::loadChartBoost(); }, {"loadChartBoost"}},
    };
}

TEST_F(BridgeTest, EachWrapperReachesTheInstalledBackendOnce) {
    std::vector<std::string> lines;
    RecordingPlatformBridge recorder([&lines](const std::string& line) { lines.push_back(line); });
    setPlatformBridge(&recorder);
    for (const RoutedCall& routed : routedCalls()) {
        SCOPED_TRACE(routed.name);
        // Emptied each round, so a wrapper that calls the backend twice or reaches the wrong
        // method shows up under its own name.
        lines.clear();
        routed.call();
        EXPECT_EQ(lines, routed.lines);
    }
}

// With nobody to reply, the album call produces no report either, so there is neither a log line
// nor a counter.
TEST_F(BridgeTest, WithoutABackendEveryCallIsSilent) {
    for (const RoutedCall& routed : routedCalls())
        routed.call();
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(engine::UserDefault::instance().hasKey("CAKE_PICTURE"));
}

TEST_F(BridgeTest, RecordedAlbumSavesFollowTheReplySetting) {
    std::vector<std::string> lines;
    RecordingPlatformBridge recorder([&lines](const std::string& line) { lines.push_back(line); });
    setPlatformBridge(&recorder);
    EXPECT_EQ(recorder.albumReply(), 1);
    PictureSharing::saveToAlbumWithFile("/w/0.png");
    PictureSharing::saveToAlbumWithFile("/w/1.png");
    recorder.setAlbumReply(0);
    PictureSharing::saveToAlbumWithFile("/w/2.png");
    // Two saves are answered with 1 and the third with 0, so the count stops at 2.
    EXPECT_EQ(persistedCounter(), 2);
    EXPECT_EQ(lines.back(), "pictureDidSave 0");
    EXPECT_EQ(m_log.back(), kAlways);
}

TEST_F(BridgeTest, FileSinkWritesEveryLineAtOnce) {
    const std::string path = (m_dir / "bridge.log").string();
    RecordingPlatformBridge recorder(RecordingPlatformBridge::fileSink(path));
    recorder.showExitConfirmDlg();
    recorder.shareByEmailWithFile("/w/screen.png");
    // The recorder is still alive while the file is read, so the lines must already have been
    // flushed rather than written out when the sink closes.
    std::FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    char text[256] = {};
    // Reads one byte less than the zeroed buffer holds, which keeps the text terminated for the
    // string comparison.
    const std::size_t got = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    EXPECT_GT(got, 0u);
    EXPECT_STREQ(text, "showExitConfirmDlg\nshareByEmailWithFile /w/screen.png\n");
}

TEST_F(BridgeTest, UnopenableFileSinkDropsLinesAfterOneLogLine) {
    RecordingPlatformBridge recorder(
        RecordingPlatformBridge::fileSink((m_dir / "no/such/dir/b.log").string()));
    recorder.openVeltoUrl();
    ASSERT_EQ(m_log.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // check.
    EXPECT_EQ(m_log[0].rfind("BRIDGE: ", 0), 0u);
}

} // namespace
