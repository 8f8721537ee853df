// Layout factors and placements on real surface sizes, the background layer, captures and the album counter.

#include "GameTestSupport.hpp"

#include "engine/core/input/Touch.hpp"
#include "engine/core/input/TouchSet.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Image.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/ScreenLayout.hpp"

#include <cmath>
#include <functional>

using engine::Size;
using engine::Vec2;

namespace {

// The box the factors are measured against. The window stays 320 points wide on both surfaces of
// the placement test, so only its height differs from this box.
const Size kDesign(320, 480);

class UtilitiesTest : public gametest::GameTest {};

// Pairs a placement function with a name, so that a failed check in the loop tells which placement
// it was.
struct Placement {
    const char* name;
    std::function<void(engine::Node*, const Size&)> place;
};

// The order is tied to the expected columns of the placement test, which are read by the same
// index. A new entry needs a new column in each row and a higher loop bound.
const Placement kPlacements[] = {
    {"LeftBottom", ScreenLayout::scaleLayerToLeftbottom},   {"RightBottom", ScreenLayout::scaleLayerToRightbottom},
    {"LeftTop", ScreenLayout::scaleLayerToLeftTop},         {"RightTop", ScreenLayout::scaleLayerToRightTop},
    {"MiddleTop", ScreenLayout::scaleLayerToMiddleTop},     {"MiddleBottom", ScreenLayout::scaleLayerToMiddleBottom},
};

} // namespace

TEST_F(UtilitiesTest, FactorsAndPlacementsOnPhoneAndTabletSurfaces) {
    struct Surface {
        int w, h;
        float fit, fill;
        Vec2 expected[6]; // in the order of kPlacements
    } surfaces[] = {
        {480, 800, 1.0f, 1.1111f,
         {{0, 0}, {0, 0}, {0, 53.333f}, {0, 53.333f}, {0, 53.333f}, {0, 0}}},
        {768, 1024, 0.8889f, 1.0f,
         {{0, 0}, {35.556f, 0}, {0, 0}, {35.556f, 0}, {17.778f, 0}, {17.778f, 0}}},
    };
    for (const Surface& s : surfaces) {
        useSurface(s.w, s.h);
        EXPECT_NEAR(ScreenLayout::calculateFitScaleTimes(kDesign), s.fit, 1e-4) << s.w << "x" << s.h;
        EXPECT_NEAR(ScreenLayout::calculateFillScaleTimes(kDesign), s.fill, 1e-4) << s.w << "x" << s.h;
        for (int i = 0; i < 6; ++i) {
            // A fresh layer for each placement, so no scale or position is carried over from the
            // one before.
            engine::RefPtr<engine::Layer> layer = engine::Layer::create();
            kPlacements[i].place(layer, kDesign);
            // With the anchor at the corner, the position is the lower left of the scaled box, and
            // the expected values are the space left over: 533.33 - 480 = 53.333 above, or 320 -
            // 284.44 = 35.556 beside it, halved to 17.778 for the middle.
            EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
            EXPECT_NEAR(layer->getScale(), s.fit, 1e-4);
            EXPECT_NEAR(layer->getPositionX(), s.expected[i].x, 1e-3) << kPlacements[i].name << " " << s.w;
            EXPECT_NEAR(layer->getPositionY(), s.expected[i].y, 1e-3) << kPlacements[i].name << " " << s.w;
        }
    }
}

TEST_F(UtilitiesTest, PlacedLayerShowsTheDesignBoxCornerOnTheWindowCorner) {
    useSurface(768, 1024);
    engine::RefPtr<engine::Layer> layer = engine::Layer::create();
    ScreenLayout::scaleLayerToRightTop(layer, kDesign);
    // Checks scale and position together: 35.556 + 320 * 0.8889 = 320 across and 480 * 0.8889 =
    // 426.67 up, the window's own corner.
    const Vec2 topRight = layer->convertToWorldSpace(Vec2(320, 480));
    EXPECT_NEAR(topRight.x, 320.0f, 1e-3);
    EXPECT_NEAR(topRight.y, director()->getWinSize().height, 1e-3);
}

TEST_F(UtilitiesTest, TouchSetLocationInANodesSpace) {
    engine::RefPtr<engine::Node> node = engine::Node::create();
    node->setPosition(100, 50);
    node->setScale(2.0f);
    engine::RefPtr<engine::Touch> touch(new engine::Touch());
    // Gives back the reference that came with new, so the RefPtr is the only owner left.
    touch->release();
    touch->setTouchInfo(0, Vec2(120, 90));
    engine::TouchSet touches({touch.get()});
    // Undoes the node's position, then its scale: (120 - 100) / 2 = 10 and (90 - 50) / 2 = 20.
    EXPECT_EQ(ScreenLayout::getLocationByTouchesInNode(&touches, node), Vec2(10, 20));
    engine::TouchSet none;
    // An empty set gives plain (0, 0), not the window's origin converted into the node, which
    // would be (-50, -25).
    EXPECT_EQ(ScreenLayout::getLocationByTouchesInNode(&none, node), Vec2(0, 0));
    EXPECT_EQ(ScreenLayout::convertIntToString(-42), "-42");
    EXPECT_EQ(ScreenLayout::convertIntToString(0), "0");
}

TEST_F(UtilitiesTest, BackgroundCoversTheWindowByTheFillFactor) {
    BackgroundLayer* layer = BackgroundLayer::layerWithFile("pt1.png");
    ASSERT_TRUE(layer) << "pt1.png missing";
    engine::Sprite* background = layer->getBackgroundSprite();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->getParent(), layer);
    // The same fill factor as for the 320 x 480 design on this surface; the position checked below
    // is the middle of the 320 x 533.33 window.
    EXPECT_NEAR(background->getScale(), 1.1111f, 1e-4);
    EXPECT_NEAR(background->getPositionX(), 160.0f, 1e-3);
    EXPECT_NEAR(background->getPositionY(), 266.667f, 1e-3);
    // Both messages are announced before the call that logs them: one names the file, the other
    // comes from the layer, which then returns null.
    expectLog("no-such-background.png");
    expectLog("BGLAYER: no background");
    EXPECT_EQ(BackgroundLayer::layerWithFile("no-such-background.png"), nullptr);
}

// Blue covers 25 to 75 points both ways and red 0 to 100, so (10, 10) shows red alone, (50, 50)
// shows which was drawn last, and (200, 300) lies outside both.
TEST_F(UtilitiesTest, CaptureDrawsTheListedNodesInOrderIntoAnRgbPng) {
    engine::RefPtr<engine::LayerColor> red = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 100, 100);
    engine::RefPtr<engine::LayerColor> blue = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 50, 50);
    blue->setPosition(25, 25);
    ASSERT_TRUE(ScreenLayout::saveScreenToFile("screen.png", {red, blue}));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(writable() + "screen.png"));
    // 320 x 533 points (the window, truncated) at 1.5 pixels per point.
    EXPECT_EQ(image.width(), 480);
    // 533 * 1.5 = 799.5, which rounds up to 800.
    EXPECT_EQ(image.height(), int(std::lround(533 * 1.5)));
    EXPECT_FALSE(image.hasAlpha());
    const int bottom = image.height() - 1;
    // Points count from the bottom, image rows from the top, so y is flipped: (10, 10) becomes
    // column 15, row 799 - 15 = 784.
    auto at = [&](float xPt, float yPt) { return image.pixelAt(int(xPt * 1.5f), bottom - int(yPt * 1.5f)); };
    EXPECT_EQ(at(10, 10).r, 255);
    EXPECT_EQ(at(50, 50).b, 255) << "later nodes are drawn over earlier ones";
    EXPECT_EQ(at(50, 50).r, 0);
    EXPECT_EQ(at(200, 300).r, 0);

    // Without a node list the capture still succeeds and has the full width.
    ASSERT_TRUE(ScreenLayout::saveScreenToFile("empty.png"));
    engine::Image empty;
    ASSERT_TRUE(empty.initWithImageFile(writable() + "empty.png"));
    EXPECT_EQ(empty.width(), 480);
    EXPECT_EQ(empty.pixelAt(10, empty.height() - 10).r, 0);
}

// The scale never drops below one pixel per point, so tiny windows still give 320 x 533. At 960
// wide it is 3, and the height is 533 * 3 = 1599, not 1600, because the points are truncated
// before scaling.
TEST_F(UtilitiesTest, AWindowShrunkToAStampStillCapturesTheWholeDesignAtOnePixelPerPoint) {
    engine::RefPtr<engine::LayerColor> red = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 320, 100);
    const struct {
        int width, height;
        int pictureWidth, pictureHeight;
    } cases[] = {{16, 16, 320, 533}, {10, 400, 320, 533}, {960, 1600, 960, 1599}};
    for (const auto& c : cases) {
        director()->resizeFrame(float(c.width), float(c.height)); // the design stays 320 x 533.3 points
        ASSERT_TRUE(ScreenLayout::saveScreenToFile("small.png", {red}));
        engine::Image image;
        ASSERT_TRUE(image.initWithImageFile(writable() + "small.png"));
        EXPECT_EQ(image.width(), c.pictureWidth) << c.width << "x" << c.height;
        EXPECT_EQ(image.height(), c.pictureHeight) << c.width << "x" << c.height;
        EXPECT_EQ(image.pixelAt(c.pictureWidth / 2, image.height() - 2).r, 255) << "the layer fills the bottom";
    }
}

// With reply 1 each save advances the counter, so the files are 0.png and 1.png and it ends at 2.
// With reply 0 it stays at 0 and the second save reuses 0.png.
TEST_F(UtilitiesTest, AlbumSavesFollowTheCounterTheReportAdvances) {
    struct Case {
        int reply;
        const char* second; // file handed over by the second save
        int counter;        // counter after both saves
    } cases[] = {{1, "1.png", 2}, {0, "0.png", 0}};
    for (const Case& c : cases) {
        // A fresh install: no counter and no saved pictures.
        engine::UserDefault::instance().deleteValueForKey(PictureSharing::kAlbumCounterKey);
        // Old pictures would satisfy the exists check at the end even if nothing had been written.
        for (const char* saved : {"0.png", "1.png"})
            std::filesystem::remove(writable() + saved);
        m_calls.clear();
        m_bridge->setAlbumReply(c.reply);
        for (int i = 0; i < 2; ++i) {
            // The picture must be written before save(), which hands over the file of the current
            // counter; the report may then move the counter on.
            ASSERT_TRUE(ScreenLayout::saveScreenToFile(ScreenLayout::albumFileName()));
            ScreenLayout::save(nullptr);
        }
        // Each save makes two platform calls, the hand-over first, so the hand-overs sit at
        // indexes 0 and 2.
        ASSERT_EQ(m_calls.size(), 4u);
        EXPECT_EQ(m_calls[0], "saveToAlbumWithFile " + writable() + "0.png");
        EXPECT_EQ(m_calls[2], "saveToAlbumWithFile " + writable() + c.second);
        EXPECT_EQ(engine::UserDefault::instance().getIntegerForKey(PictureSharing::kAlbumCounterKey, 0), c.counter);
        EXPECT_TRUE(std::filesystem::exists(writable() + c.second));
    }
}

TEST_F(UtilitiesTest, MailDropsUnusedTexturesAndHandsOverTheScreenPicture) {
    engine::TextureCache::instance().addImage("pt1.png");
    ASSERT_EQ(engine::TextureCache::instance().count(), 1u);
    // Lets go of the pool's reference, leaving the cache as the texture's only holder. Without
    // this the texture would still count as used and mail would keep it.
    engine::AutoreleasePool::current().drain();
    ScreenLayout::mail(nullptr);
    EXPECT_EQ(engine::TextureCache::instance().count(), 0u);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"shareByEmailWithFile " + writable() + "screen.png"}));
}

TEST_F(UtilitiesTest, CapturesOffTheGlThreadHandOverCompleteFilesInOrderUnderOneBusyIndicator) {
    expectLog("no-such-dir/c.png"); // the capture that cannot be written
    engine::RefPtr<engine::LayerColor> red = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 100, 100);
    std::vector<std::string> handed;
    // Opens the file at the moment of the hand-over, so "ok" needs both the reported success and a
    // picture that already decodes at full width. A callback that came before the write was
    // finished would be recorded as failed.
    auto record = [&handed](const std::string& path, bool written) {
        engine::Image image;
        const bool complete = image.initWithImageFile(path) && image.width() == 480;
        handed.push_back(std::filesystem::path(path).filename().string() + (written && complete ? " ok" : " failed"));
    };
    m_calls.clear();
    ScreenLayout::captureScreenThen("a.png", {red}, record);
    ScreenLayout::captureScreenThen("b.png", {red}, record); // asked while the first is being written
    EXPECT_TRUE(handed.empty()) << "nothing is drawn or handed over in the asking touch";
    // Both requests count from the moment they are made, but the second finds the indicator
    // already up and does not show it again. It is hidden once, after the last hand-over.
    EXPECT_EQ(ScreenLayout::capturesInFlight(), 2);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"showLoadingIndicator"})) << "the indicator shows at the request";
    // Drawn in the next frame's draw pass; written, and handed over, by the one after.
    frames(1);
    EXPECT_TRUE(handed.empty());
    frames(1);
    EXPECT_EQ(handed, (std::vector<std::string>{"a.png ok", "b.png ok"}));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"showLoadingIndicator", "hideLoadingIndicator"}));

    // A write that fails is logged and reported, and the indicator still goes.
    handed.clear();
    m_calls.clear();
    std::vector<std::string> lines;
    // The sink refers to the local vector, so the previous one is put back as soon as the frames
    // have run.
    engine::LogSink previous = engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    ScreenLayout::captureScreenThen("no-such-dir/c.png", {red}, record);
    frames(2);
    engine::setLogSink(previous);
    EXPECT_EQ(handed, (std::vector<std::string>{"c.png failed"}));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"showLoadingIndicator", "hideLoadingIndicator"}));
    // rfind with position 0 matches only at the start of a line, so this counts the lines that
    // begin with the message and wants exactly one.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("FILE: cannot write", 0) == 0; }),
              1);
    // A failed write must leave the count too, or the indicator would wait for a capture that
    // never ends.
    EXPECT_EQ(ScreenLayout::capturesInFlight(), 0);
}
