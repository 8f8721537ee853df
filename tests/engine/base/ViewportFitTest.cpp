#include "engine/base/ViewportFit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

// The design a 540 x 960 window launches with: 320 x 568.9 points.
const Size kDesign(320.0f, 320.0f * 960.0f / 540.0f);

} // namespace

TEST(ViewportFit, CentresTheBoxWithEvenMarginsOnTheSidesLeftOver) {
    struct Case {
        Size surface;
        PixelRect viewport;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},   // the launch surface: no bars
        {{1080, 1920}, {0, 0, 1080, 1920}},
        {{800, 600}, {231, 0, 338, 600}},  // pillarbox: 231 + 338 + 231
        {{400, 900}, {0, 94, 400, 711}},   // letterbox: 94 + 711 + 95
        {{960, 540}, {328, 0, 304, 540}},  // turned sideways
    };
    for (const Case& c : cases) {
        const ViewportFit fit(kDesign, c.surface);
        const PixelRect& v = fit.viewport();
        EXPECT_EQ(v, c.viewport) << c.surface.width << "x" << c.surface.height << ": " << v.x << "," << v.y << " "
                                 << v.width << "x" << v.height;
        const int left = v.x, right = fit.surfaceWidth() - v.x - v.width;
        const int bottom = v.y, top = fit.surfaceHeight() - v.y - v.height;
        EXPECT_LE(std::abs(left - right), 1);
        EXPECT_LE(std::abs(bottom - top), 1);
        EXPECT_TRUE(left == 0 || bottom == 0) << "margins on one axis only";
        EXPECT_EQ(fit.hasBars(), left + right + bottom + top > 0);
    }
}

TEST(ViewportFit, ScaleIsTheSmallerRatioSoNothingIsCropped) {
    EXPECT_FLOAT_EQ(ViewportFit(kDesign, {800, 600}).scale(), 600.0f / kDesign.height);
    EXPECT_FLOAT_EQ(ViewportFit(kDesign, {400, 900}).scale(), 400.0f / 320.0f);
    EXPECT_FLOAT_EQ(ViewportFit(kDesign, {540, 960}).scale(), 540.0f / 320.0f);
}

TEST(ViewportFit, TouchesMapThroughTheSameFitAsTheDrawing) {
    const ViewportFit fit(kDesign, {800, 600});
    // Viewport corners (top-left origin in view pixels) are the design's corners.
    const Vec2 bottomLeft = fit.viewToPoints({231.0f, 600.0f});
    // View y grows downwards, so the top edge is y = 0. The right edge must map to 320 although
    // the width was rounded up; dividing 338 by the unrounded scale would give about 320.5.
    const Vec2 topRight = fit.viewToPoints({231.0f + 338.0f, 0.0f});
    EXPECT_NEAR(bottomLeft.x, 0.0f, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-4f);
    EXPECT_NEAR(topRight.x, 320.0f, 1e-3f);
    EXPECT_NEAR(topRight.y, kDesign.height, 1e-3f);
    // In a margin: outside the box, so no node is hit.
    EXPECT_LT(fit.viewToPoints({100.0f, 300.0f}).x, 0.0f);
    EXPECT_GT(fit.viewToPoints({700.0f, 300.0f}).x, 320.0f);
    // Round trip.
    for (const Vec2 p : {Vec2(160.0f, 192.0f), Vec2(3.0f, 560.0f), Vec2(319.0f, 1.0f)}) {
        const Vec2 back = fit.viewToPoints(fit.pointsToView(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST(ViewportFit, DegenerateSizesGiveAOnePixelViewportInsteadOfDividingByZero) {
    const ViewportFit fit(Size(0.0f, -5.0f), Size(0.0f, 0.0f));
    EXPECT_EQ(fit.viewport(), (PixelRect{0, 0, 1, 1}));
    EXPECT_GT(fit.scale(), 0.0f);
    const Vec2 p = fit.viewToPoints({0.5f, 0.5f});
    // A scale of zero would turn this mapping into infinity or NaN.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(ViewportFit, ShapesOutsideNineByTwentyToThreeByFourKeepTheNearestLaidOutShape) {
    struct Case {
        Size surface;
        SafeInsets insets;
        float height; // points of the box, 320 wide
    };
    const Case cases[] = {
        {{480, 800}, {}, 533.333f},   // in range: the surface's own shape
        {{768, 1024}, {}, 426.667f},  // 3:4, the widest laid out
        {{1080, 2400}, {}, 711.111f}, // 9:20, the tallest laid out
        {{1280, 800}, {}, 426.667f},  // landscape: 3:4
        {{360, 300}, {}, 426.667f},   // a free-form window
        {{800, 1280}, {}, 512.0f},
        {{200, 1000}, {}, 711.111f},  // taller than 9:20
        {{1080, 2400}, {0, 200, 0, 0}, 320.0f * 2200.0f / 1080.0f}, // below a cutout
        {{1080, 1920}, {0, 5000, 0, 0}, 426.667f}, // one row stays safe: as wide as it gets
    };
    for (const Case& c : cases) {
        const Size shape = ViewportFit::shapeFor(c.surface, 320.0f, c.insets);
        EXPECT_FLOAT_EQ(shape.width, 320.0f);
        EXPECT_NEAR(shape.height, c.height, 1e-2f) << c.surface.width << "x" << c.surface.height;
    }
}

TEST(ViewportFit, TheVisibleAreaReachesPastTheBoxIntoTheMargins) {
    // Landscape 1280 x 800 with a 3:4 box: 600 pixels wide, 340-pixel margins.
    const ViewportFit fit(ViewportFit::shapeFor({1280, 800}, 320.0f), {1280, 800});
    EXPECT_EQ(fit.box(), (PixelRect{340, 0, 600, 800}));
    EXPECT_TRUE(fit.hasBars());
    EXPECT_NEAR(fit.visibleOrigin().x, -340.0f * 320.0f / 600.0f, 1e-3f);
    EXPECT_NEAR(fit.visibleOrigin().y, 0.0f, 1e-4f);
    EXPECT_NEAR(fit.visibleSize().width, 1280.0f * 320.0f / 600.0f, 1e-2f);
    EXPECT_NEAR(fit.visibleSize().height, fit.design().height, 1e-3f);
    // Margins are outside the box; its edges are inside.
    EXPECT_FALSE(fit.boxContains(fit.viewToPoints({100.0f, 400.0f})));
    EXPECT_TRUE(fit.boxContains(fit.viewToPoints({340.0f, 800.0f})));
    EXPECT_TRUE(fit.boxContains(fit.viewToPoints({940.0f, 0.0f})));
    // A box of the surface's own shape: no margin, the visible area is the box.
    const ViewportFit fills(ViewportFit::shapeFor({480, 800}, 320.0f), {480, 800});
    EXPECT_FALSE(fills.hasBars());
    EXPECT_NEAR(fills.visibleSize().width, 320.0f, 1e-3f);
    EXPECT_NEAR(fills.visibleSize().height, fills.design().height, 1e-3f);
}

TEST(ViewportFit, TheBoxStaysInsideTheSafeAreaCentredThere) {
    const SafeInsets cutout{0, 120, 0, 40}; // pixels: 120 at the top, 40 at the bottom
    const ViewportFit fit(ViewportFit::shapeFor({1080, 2400}, 320.0f, cutout), {1080, 2400}, cutout);
    EXPECT_EQ(fit.box().y, 40);
    EXPECT_EQ(fit.box().y + fit.box().height, 2400 - 120);
    EXPECT_EQ(fit.box().width, 1080);
    // A 3:4 box between side insets of a landscape screen sits in their middle.
    const SafeInsets sides{100, 0, 60, 0};
    const ViewportFit wide(ViewportFit::shapeFor({1280, 800}, 320.0f, sides), {1280, 800}, sides);
    EXPECT_EQ(wide.box().width, 600);
    EXPECT_EQ(wide.box().x, 100 + (1280 - 160 - 600) / 2);
}
