#include "engine/render/AlphaProfile.hpp"

#include <algorithm>

namespace engine {

namespace {

// About this many bands before merging: enough to follow a round outline,
// few enough that the draw calls stay cheap.
constexpr int kBands = 32;
constexpr int kMinBandRows = 8;
// Merging two painted bands may add this share of drawn area; merging two
// solid bands may lose this share of hidden area.
constexpr double kPaintedSlack = 1.05;
constexpr double kSolidKept = 0.85;

std::uint8_t alphaAt(const std::uint8_t* rgba, int width, int x, int y) {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
}

// Columns painted anywhere in rows [r0, r1), widened by the filter's reach.
AlphaBand paintedColumns(const std::uint8_t* rgba, int width, int r0, int r1) {
    int first = width, last = -1;
    for (int y = r0; y < r1; ++y) {
        for (int x = 0; x < first; ++x) {
            if (alphaAt(rgba, width, x, y) != 0) {
                first = x;
                break;
            }
        }
        for (int x = width - 1; x > last; --x) {
            if (alphaAt(rgba, width, x, y) != 0) {
                last = x;
                break;
            }
        }
    }
    if (last < first) return AlphaBand{};
    return AlphaBand{0, 0, std::max(0, first - AlphaProfile::kReach), std::min(width, last + 1 + AlphaProfile::kReach)};
}

// The longest run of columns opaque in every row of [r0, r1), narrowed by the
// filter's reach.
AlphaBand solidColumns(const std::uint8_t* rgba, int width, int r0, int r1, std::vector<std::uint8_t>& solid) {
    solid.assign(static_cast<std::size_t>(width), 1);
    for (int y = r0; y < r1; ++y) {
        for (int x = 0; x < width; ++x) solid[x] &= alphaAt(rgba, width, x, y) == 255 ? 1 : 0;
    }
    int best0 = 0, best1 = 0;
    for (int x = 0; x < width;) {
        if (!solid[x]) {
            ++x;
            continue;
        }
        int end = x;
        while (end < width && solid[end]) ++end;
        if (end - x > best1 - best0) best0 = x, best1 = end;
        x = end;
    }
    const int x0 = best0 + AlphaProfile::kReach, x1 = best1 - AlphaProfile::kReach;
    return x0 < x1 ? AlphaBand{0, 0, x0, x1} : AlphaBand{};
}

double area(const AlphaBand& b) { return b.empty() ? 0.0 : double(b.x1 - b.x0) * (b.row1 - b.row0); }

// Joins neighbouring painted bands into their union where it draws little more.
std::vector<AlphaBand> mergePainted(const std::vector<AlphaBand>& bands) {
    std::vector<AlphaBand> merged;
    double parts = 0.0;
    for (const AlphaBand& b : bands) {
        if (!merged.empty()) {
            AlphaBand& last = merged.back();
            AlphaBand joined{last.row0, b.row1, 0, 0};
            if (last.empty() && b.empty()) {
                last.row1 = b.row1;
                continue;
            }
            if (!last.empty() && !b.empty()) {
                joined.x0 = std::min(last.x0, b.x0);
                joined.x1 = std::max(last.x1, b.x1);
                if (area(joined) <= kPaintedSlack * (parts + area(b))) {
                    last = joined;
                    parts += area(b);
                    continue;
                }
            }
        }
        merged.push_back(b);
        parts = area(b);
    }
    return merged;
}

// Joins neighbouring solid bands into their common columns where little
// hidden area is lost; empty bands split the runs.
std::vector<AlphaBand> mergeSolid(const std::vector<AlphaBand>& bands) {
    std::vector<AlphaBand> merged;
    double parts = 0.0;
    bool open = false;
    for (const AlphaBand& b : bands) {
        if (b.empty()) {
            open = false;
            continue;
        }
        if (open) {
            AlphaBand& last = merged.back();
            const AlphaBand joined{last.row0, b.row1, std::max(last.x0, b.x0), std::min(last.x1, b.x1)};
            if (!joined.empty() && area(joined) >= kSolidKept * (parts + area(b))) {
                last = joined;
                parts += area(b);
                continue;
            }
        }
        merged.push_back(b);
        parts = area(b);
        open = true;
    }
    return merged;
}

} // namespace

AlphaProfile AlphaProfile::scan(const std::uint8_t* rgba, int width, int height) {
    AlphaProfile profile;
    if (!rgba || width < kMinSide || height < kMinSide) return profile;
    const int rows = std::max(kMinBandRows, (height + kBands - 1) / kBands);
    std::vector<AlphaBand> painted, solid;
    std::vector<std::uint8_t> columns;
    for (int r0 = 0; r0 < height; r0 += rows) {
        const int r1 = std::min(height, r0 + rows);
        // A sample in these rows reaches kReach rows into each neighbour.
        const int reach0 = std::max(0, r0 - kReach), reach1 = std::min(height, r1 + kReach);
        AlphaBand p = paintedColumns(rgba, width, reach0, reach1);
        p.row0 = r0, p.row1 = r1;
        painted.push_back(p);
        AlphaBand s = solidColumns(rgba, width, reach0, reach1, columns);
        s.row0 = r0, s.row1 = r1;
        solid.push_back(s);
    }
    profile.m_painted = mergePainted(painted);
    profile.m_solid = mergeSolid(solid);
    return profile;
}

} // namespace engine
