// The album counter's file names: the counted one, or the next free one, never a saved picture's.

#include "game/core/bridge/AlbumCounter.hpp"

#include "BridgeTestSupport.hpp"
#include "engine/assets/FileUtils.hpp"
#include "game/core/bridge/PictureSharing.hpp"

#include <climits>
#include <fstream>

namespace {

class AlbumCounterTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        engine::FileUtils::instance().setWritablePath((m_dir / "writable").string());
        AlbumCounter::forgetWaiting();
    }
    void TearDown() override {
        AlbumCounter::forgetWaiting();
        engine::FileUtils::instance().setWritablePath("");
        BridgeTest::TearDown();
    }
    /// What the result scene does on the album button: write the picture under the next name, hand it over.
    std::string saveOnce(int reply) {
        const std::string name = AlbumCounter::nextFileName();
        std::ofstream(engine::FileUtils::instance().getWritablePath() + name) << "picture " << m_saves++;
        EXPECT_EQ(AlbumCounter::nextFileName(), name) << "the hand-over names the picture just written";
        PictureSharing::pictureDidSave(reply);
        return name;
    }
    std::string contentOf(const std::string& name) {
        std::ifstream in(engine::FileUtils::instance().getWritablePath() + name);
        std::string text;
        std::getline(in, text);
        return text;
    }
    int m_saves = 0;
};

TEST_F(AlbumCounterTest, NamesFollowTheCountAndSkipFilesOfSavedPictures) {
    struct Case {
        const char* stored; // nullptr: absent
        std::vector<const char*> existing;
        const char* expected;
        bool logged;
    };
    const Case cases[] = {
        {nullptr, {}, "0.png", false},
        {"3", {}, "3.png", false},
        {"3", {"3.png", "4.png"}, "5.png", false},
        {"-5", {}, "0.png", true},
        {"abc", {"0.png"}, "1.png", true},
        {"2147483648", {}, "0.png", true},
        {"2147483647", {"2147483647.png"}, "2147483648.png", false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(m_dir / "writable");
        engine::UserDefault::instance().deleteValueForKey("CAKE_PICTURE");
        if (c.stored)
            engine::UserDefault::instance().setStringForKey("CAKE_PICTURE", c.stored);
        for (const char* file : c.existing)
            std::ofstream(engine::FileUtils::instance().getWritablePath() + file) << "saved";
        AlbumCounter::forgetWaiting();
        m_log.clear();
        EXPECT_EQ(AlbumCounter::nextFileName(), c.expected) << (c.stored ? c.stored : "absent");
        AlbumCounter::nextFileName(); // asked again for the same picture: logged once
        if (c.logged) {
            ASSERT_EQ(m_log.size(), 1u) << c.stored;
            EXPECT_EQ(m_log[0], std::string("ALBUM: 'CAKE_PICTURE' holds '") + c.stored +
                                    "', which is not a count; counting from 0");
        } else {
            EXPECT_TRUE(m_log.empty()) << c.stored;
        }
    }
}

TEST_F(AlbumCounterTest, SavesAtTheLargestCountKeepEveryEarlierPicture) {
    engine::UserDefault::instance().setIntegerForKey("CAKE_PICTURE", INT_MAX);
    EXPECT_EQ(saveOnce(1), "2147483647.png");
    EXPECT_EQ(saveOnce(1), "2147483648.png");
    EXPECT_EQ(saveOnce(1), "2147483649.png");
    EXPECT_EQ(contentOf("2147483647.png"), "picture 0");
    EXPECT_EQ(contentOf("2147483648.png"), "picture 1");
    EXPECT_EQ(persistedCounter(), INT_MAX);
}

TEST_F(AlbumCounterTest, AFailedSaveIsWrittenAgainUnderItsNameAndASuccessMovesOn) {
    EXPECT_EQ(saveOnce(0), "0.png");
    EXPECT_EQ(saveOnce(1), "0.png") << "the unsaved picture is no saved one";
    EXPECT_EQ(saveOnce(1), "1.png");
    EXPECT_EQ(persistedCounter(), 2);
    // After a restart with a counter that went back, the saved pictures stay.
    engine::UserDefault::instance().setIntegerForKey("CAKE_PICTURE", 0);
    AlbumCounter::forgetWaiting();
    EXPECT_EQ(saveOnce(1), "2.png");
    EXPECT_EQ(contentOf("0.png"), "picture 1");
    EXPECT_EQ(persistedCounter(), 3);
}

} // namespace
