#include "hosts/desktop/services/AlbumFolder.hpp"

#include "engine/base/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;
using desktop::AlbumFolder;

namespace {

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "rest-of-a-picture";

/// A fresh folder under the build tree, removed afterwards.
class AlbumFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::path(CLINIC_BINARY_DIR) / "test-album" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        m_previous = engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(m_previous);
        fs::remove_all(m_root);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        const fs::path path = m_root / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_root;
    std::vector<std::string> m_log;
    engine::LogSink m_previous;
};

} // namespace

TEST_F(AlbumFolderTest, CopiesIntoANewFolderUnderUniqueNamesWithinOneSecond) {
    const std::string source = write("0.png", kPng);
    const AlbumFolder album((m_root / "Pictures" / "Tiny Clinic").string());
    const std::time_t now = 1700000000;
    const std::string first = album.saveCopy(source, now);
    const std::string second = album.saveCopy(source, now);
    const std::string third = album.saveCopy(source, now);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(fs::path(first).parent_path(), m_root / "Pictures" / "Tiny Clinic");
    EXPECT_EQ(fs::path(second).filename().string(), fs::path(first).stem().string() + "-2.png");
    EXPECT_EQ(fs::path(third).filename().string(), fs::path(first).stem().string() + "-3.png");
    for (const auto& copy : {first, second, third}) EXPECT_EQ(read(copy), kPng);
    EXPECT_EQ(read(source), kPng) << "the game's own file stays";
}

TEST_F(AlbumFolderTest, RefusesMissingAndNonPngSourcesWithOneLogLineEach) {
    const AlbumFolder album((m_root / "album").string());
    EXPECT_EQ(album.saveCopy((m_root / "missing.png").string()), "");
    EXPECT_EQ(album.saveCopy(write("fake.png", "GIF89a not a png")), "");
    EXPECT_EQ(album.saveCopy(write("empty.png", "")), "");
    ASSERT_EQ(m_log.size(), 3u);
    for (const auto& line : m_log) EXPECT_EQ(line.rfind("ALBUM:", 0), 0u) << line;
    EXPECT_FALSE(fs::exists(m_root / "album")) << "nothing is created for a refused picture";
}

TEST_F(AlbumFolderTest, AFolderThatCannotBeCreatedIsAFailureNotACrash) {
    const std::string source = write("0.png", kPng);
    write("blocker", "a file where the folder should be");
    const AlbumFolder album((m_root / "blocker" / "Tiny Clinic").string());
    EXPECT_EQ(album.saveCopy(source), "");
    EXPECT_EQ(m_log.size(), 1u);
}
