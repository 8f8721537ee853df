#pragma once
// Shared fixture of the bridge tests: a fresh user defaults file and captured log lines.

#include "engine/base/Log.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/PlatformBridge.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class BridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/bridge-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        engine::UserDefault::instance().setFilePath((m_dir / "UserDefault.xml").string());
        m_previousSink = engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
        m_previousBridge = setPlatformBridge(nullptr);
    }
    void TearDown() override {
        setPlatformBridge(m_previousBridge);
        engine::setLogSink(m_previousSink);
        engine::UserDefault::instance().setFilePath("");
        std::filesystem::remove_all(m_dir);
    }
    /// The counter as a fresh process would read it back from the file.
    int persistedCounter() {
        engine::UserDefault::instance().purge();
        return engine::UserDefault::instance().getIntegerForKey("CAKE_PICTURE", -1);
    }

    std::filesystem::path m_dir;
    std::vector<std::string> m_log;
    engine::LogSink m_previousSink;
    PlatformBridge* m_previousBridge = nullptr;
};
