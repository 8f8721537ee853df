/*
 * Checks how a fixed design of 320 x 568.9 points is fitted into surfaces of other shapes. The
 * tests build a ViewportFit from a design size and a surface size, then read the pixel viewport,
 * the scale, or the mapping between view pixels and design points. The expected numbers follow
 * from one rule: scale by the smaller ratio, centre the result and leave the rest as bars.
 */
#include "engine/base/ViewportFit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

// The design a 540 x 960 window launches with: 320 x 568.9 points.
const Size kDesign(320.0f, 320.0f * 960.0f / 540.0f);

} // namespace

TEST(ViewportFit, CentresTheDesignWithEvenBarsOnTheSidesLeftOver) {
    struct Case {
        Size surface;
        PixelRect viewport;
    };
    // For 800 x 600 the height limits the scale: 600 / 568.9 = 1.0547, so the width is 337.5,
    // rounded to 338, and the remaining 462 pixels split into 231 and 231.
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
        // An odd remainder cannot be halved: 900 - 711 = 189 gives 94 below and 95 above, hence
        // the tolerance of one pixel.
        EXPECT_LE(std::abs(left - right), 1);
        EXPECT_LE(std::abs(bottom - top), 1);
        EXPECT_TRUE(left == 0 || bottom == 0) << "bars on one axis only";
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
    // On a bar: outside the design, so no node is hit.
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
