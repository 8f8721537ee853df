// Brushes and the drawing resources catalogue: types, defaults, copies, the fixed tables and the random colour rule.
#include "game/doodle/brushes/ChalkPen.hpp"
#include "game/doodle/brushes/DoubleColorPen.hpp"
#include "game/doodle/brushes/Eraser.hpp"
#include "game/doodle/brushes/LightPen.hpp"
#include "game/doodle/brushes/NormalPen.hpp"
#include "game/doodle/brushes/RandomColorPen.hpp"
#include "game/doodle/brushes/Stamp.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"

#include "engine/base/AutoreleasePool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace doodle;
using engine::Color3B;

ResourcesLoader& catalogue() { return Singleton<ResourcesLoader>::instance(); }

TEST(Brushes, NewBrushesHaveScaleOneAndTheirFixedType) {
    const std::vector<std::pair<Brush*, int>> brushes = {
        {NormalPen::create(), 0}, {LightPen::create(), 1}, {DoubleColorPen::create(), 2}, {ChalkPen::create(), 3},
        {RandomColorPen::create(), 4}, {Stamp::create(), 5}, {Eraser::create(), 6},
    };
    for (const auto& [brush, type] : brushes) {
        EXPECT_EQ(brush->getBrushType(), type);
        EXPECT_FLOAT_EQ(brush->getScale(), 1.0f);
        EXPECT_EQ(brush->referenceCount(), 1u) << "handed out autoreleased: the creator holds nothing";
    }
    engine::AutoreleasePool::current().drain();
}

TEST(Brushes, AccessorsCopyValuesInAndOut) {
    LightPen* light = LightPen::create();
    light->setMainColor({1, 2, 3});
    light->setShadowColor({4, 5, 6});
    light->setCenterColor({7, 8, 9});
    light->setScale(0.25f);
    EXPECT_EQ(light->getMainColor(), Color3B(1, 2, 3));
    EXPECT_EQ(light->getShadowColor(), Color3B(4, 5, 6));
    EXPECT_EQ(light->getCenterColor(), Color3B(7, 8, 9));
    EXPECT_FLOAT_EQ(light->getScale(), 0.25f);

    Stamp* stamp = Stamp::create();
    stamp->setFileName("stamp_9.png");
    std::string copy = stamp->getFileName();
    copy[0] = 'X';
    EXPECT_EQ(stamp->getFileName(), "stamp_9.png");
    engine::AutoreleasePool::current().drain();
}

TEST(ResourcesCatalogue, UsedColourLookupIsClampedAtBothEnds) {
    EXPECT_EQ(catalogue().getUsedColorAtIndex(-1), Color3B(0, 0, 0));
    EXPECT_EQ(catalogue().getUsedColorAtIndex(24), Color3B(228, 255, 0));
    EXPECT_EQ(catalogue().getUsedColorAtIndex(3), Color3B(196, 0, 0));
}

TEST(ResourcesCatalogue, TablesHoldTheFixedColoursAtTheirPositions) {
    const ResourcesLoader& c = catalogue();
    ASSERT_EQ(c.getUsedColors().size(), 24u);
    EXPECT_EQ(c.getUsedColors()[6], Color3B(0, 120, 255));
    EXPECT_EQ(c.getUsedColors()[17], Color3B(0, 111, 29));
    ASSERT_EQ(c.getDoubleColors().size(), 24u);
    EXPECT_EQ(c.getDoubleColors()[3].outside, Color3B(255, 233, 0));
    EXPECT_EQ(c.getDoubleColors()[3].inside, Color3B(196, 0, 0));
    EXPECT_EQ(c.getDoubleColors()[23].outside, Color3B(162, 0, 255));
    EXPECT_EQ(c.getDoubleColors()[23].inside, Color3B(228, 255, 0));
}

TEST(ResourcesCatalogue, PenFileListsMirrorThePalettesPositionByPosition) {
    const ResourcesLoader& c = catalogue();
    ASSERT_EQ(c.getNormalPenFiles().size(), 24u);
    ASSERT_EQ(c.getLightPenFiles().size(), 24u);
    ASSERT_EQ(c.getChalkPenFiles().size(), 24u);
    ASSERT_EQ(c.getDoubleColorPenFiles().size(), 24u);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(c.getNormalPenFiles()[i].color, c.getUsedColors()[i]);
        EXPECT_EQ(c.getLightPenFiles()[i].color, c.getUsedColors()[i]);
        EXPECT_EQ(c.getChalkPenFiles()[i].color, c.getUsedColors()[i]);
        EXPECT_EQ(c.getDoubleColorPenFiles()[i].outsideColor, c.getDoubleColors()[i].outside);
        EXPECT_EQ(c.getDoubleColorPenFiles()[i].insideColor, c.getDoubleColors()[i].inside);
    }
}

TEST(ResourcesCatalogue, StampNamesRunFromOneToTwentyFourWithoutLeadingZeros) {
    const auto& stamps = catalogue().getStampFiles();
    ASSERT_EQ(stamps.size(), 24u);
    EXPECT_EQ(stamps.front().fileName, "stamp_1.png");
    EXPECT_EQ(stamps[8].fileName, "stamp_9.png");
    EXPECT_EQ(stamps.back().fileName, "stamp_24.png");
}

const std::vector<Color3B> kWheel = {
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0},  {0, 255, 0},   {0, 255, 72},  {0, 255, 145},
    {0, 255, 218}, {0, 218, 255}, {0, 145, 255}, {0, 72, 255},  {0, 0, 255},   {72, 0, 255},  {145, 0, 255},
    {218, 0, 255}, {255, 0, 218}, {255, 0, 145}, {255, 0, 72},  {255, 0, 0},   {255, 72, 0},  {255, 145, 0},
};

TEST(ResourcesCatalogue, RandomColoursComeFromTheWheelAndNeverRepeatInARow) {
    Color3B previous = catalogue().randomColor();
    std::vector<int> seen(kWheel.size(), 0);
    for (int i = 0; i < 1000; ++i) {
        const Color3B c = catalogue().randomColor();
        const auto at = std::find(kWheel.begin(), kWheel.end(), c);
        ASSERT_NE(at, kWheel.end()) << "colour outside the wheel";
        EXPECT_NE(c, previous) << "call " << i;
        ++seen[static_cast<std::size_t>(at - kWheel.begin())];
        previous = c;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0) << "every wheel colour turns up in a thousand draws";
}

} // namespace
