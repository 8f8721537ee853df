// Problem lines and information lines: what reaches the sink, what a watch counts as a failure.

#include "engine/base/Log.hpp"
#include "engine/base/LogWatch.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Replaces the global log sink with one that collects lines in m_sunk. setLogSink returns the sink
// it replaces, and TearDown must put that back because the temporary one captures this fixture.
class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_previous = setLogSink([this](const std::string& line) { m_sunk.push_back(line); });
    }
    void TearDown() override { setLogSink(m_previous); }

    std::vector<std::string> m_sunk;
    LogSink m_previous;
};

} // namespace

TEST_F(LogTest, WatchesSeeProblemLinesButNotInformation) {
    LogWatch outer;
    log("TEXTURE", "cannot find '%s'", "a.png");
    {
        // Opened while outer is still watching. It sees just the lines logged during its own
        // lifetime, and outer receives those as well.
        LogWatch inner;
        logInfo("RENDER", "GL context recovered (generation %d)", 2);
        log("", "bare %d", 7);
        EXPECT_EQ(inner.lines(), (std::vector<std::string>{"bare 7"}));
    }
    log("AUDIO", "no channel");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"TEXTURE: cannot find 'a.png'", "bare 7", "AUDIO: no channel"}));
    // The sink gets four lines and outer three: the RENDER line is information, so it is printed
    // but not counted as a problem.
    EXPECT_EQ(m_sunk, (std::vector<std::string>{"TEXTURE: cannot find 'a.png'", "RENDER: GL context recovered (generation 2)",
                                                "bare 7", "AUDIO: no channel"}));
}

TEST_F(LogTest, DeclaredFragmentsAreNotUnexpectedAndStreamingSeesEveryLine) {
    std::vector<std::string> streamed;
    LogWatch watch([&](const std::string& line) { streamed.push_back(line); });
    // Declared before the matching line is logged. A fragment is enough: it need not include the
    // tag in front.
    watch.expect("cannot find 'missing.png'");
    log("TEXTURE", "cannot find '%s'", "missing.png");
    log("TEXTURE", "cannot find '%s'", "other.png");
    EXPECT_EQ(watch.unexpected(), (std::vector<std::string>{"TEXTURE: cannot find 'other.png'"}));
    // Declaring a line expected affects only unexpected(); the callback still receives both.
    EXPECT_EQ(streamed.size(), 2u);
    // Forgets the lines collected so far, so one watch can serve several phases of a run.
    watch.clear();
    EXPECT_TRUE(watch.unexpected().empty());
}

// With NDEBUG defined the error is logged like any other problem and execution goes on; without it
// the process stops.
TEST_F(LogTest, ProgrammerErrorsStopDebugBuildsWithTheFix) {
#ifdef NDEBUG
    LogWatch watch;
    programmerError("NODE", "call removeFromParent() first");
    EXPECT_EQ(watch.lines(), (std::vector<std::string>{"NODE: call removeFromParent() first"}));
#else
    // EXPECT_DEATH runs the call in a child process, so this test itself survives. Its second
    // argument is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(programmerError("NODE", "call removeFromParent() first"), "call removeFromParent\\(\\) first");
#endif
}
