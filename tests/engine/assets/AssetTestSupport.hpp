#pragma once
// AssetTestSupport: scratch folders and log capture shared by the asset and audio tests.

#include "engine/base/Log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::testing {

/// A fresh folder under the system temp dir, removed when the object dies.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "clinic-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
        EXPECT_FALSE(m_path.empty());
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    /// Folder path without a trailing '/'.
    const std::string& path() const { return m_path; }
    /// Full path of `relative`.
    std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }
    /// Writes `content` to `relative`, creating its folders; returns the full path.
    std::string write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path full = m_path + "/" + relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full.string();
    }
    /// Whole content of `fullPath` ("" when missing).
    static std::string read(const std::string& fullPath) {
        std::ifstream in(fullPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
};

/// Collects log lines while alive and restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture() {
        m_previous = setLogSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    ~LogCapture() { setLogSink(m_previous); }
    const std::vector<std::string>& lines() const { return m_lines; }
    /// Lines that start with `prefix` (e.g. "FILE:").
    std::vector<std::string> withPrefix(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : m_lines) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
    void clear() { m_lines.clear(); }

private:
    LogSink m_previous;
    std::vector<std::string> m_lines;
};

} // namespace engine::testing
