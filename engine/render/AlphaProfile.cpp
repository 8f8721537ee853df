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
// A band keeps at most this many runs of columns (the two sides of a hole).
constexpr std::size_t kMaxRuns = 2;

using Runs = std::vector<AlphaBand>;

// One band of rows and its runs of columns, before merging.
struct Group {
    int row0 = 0, row1 = 0;
    Runs runs; ///< left to right, apart; rows unset
};

std::uint8_t alphaAt(const std::uint8_t* rgba, int width, int x, int y) {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
}

// The runs of set columns in `mask`, left to right.
Runs runsOf(const std::vector<std::uint8_t>& mask) {
    Runs runs;
    const int width = static_cast<int>(mask.size());
    for (int x = 0; x < width;) {
        if (!mask[x]) {
            ++x;
            continue;
        }
        int end = x;
        while (end < width && mask[end]) ++end;
        runs.push_back(AlphaBand{0, 0, x, end});
        x = end;
    }
    return runs;
}

// Painted runs of rows [r0, r1): gaps too narrow to be worth a second draw
// are filled, then the closest runs are joined down to kMaxRuns; each run
// widened by the filter's reach.
Runs paintedRuns(const std::uint8_t* rgba, int width, int r0, int r1, std::vector<std::uint8_t>& mask) {
    mask.assign(static_cast<std::size_t>(width), 0);
    for (int y = r0; y < r1; ++y) {
        for (int x = 0; x < width; ++x) mask[x] |= alphaAt(rgba, width, x, y) != 0 ? 1 : 0;
    }
    Runs runs = runsOf(mask);
    const int minGap = std::max(4 * AlphaProfile::kReach, width / 8);
    for (std::size_t i = 1; i < runs.size();) {
        if (runs[i].x0 - runs[i - 1].x1 < minGap) {
            runs[i - 1].x1 = runs[i].x1;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    while (runs.size() > kMaxRuns) {
        std::size_t closest = 1;
        for (std::size_t i = 2; i < runs.size(); ++i) {
            if (runs[i].x0 - runs[i - 1].x1 < runs[closest].x0 - runs[closest - 1].x1) closest = i;
        }
        runs[closest - 1].x1 = runs[closest].x1;
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(closest));
    }
    for (AlphaBand& run : runs) {
        run.x0 = std::max(0, run.x0 - AlphaProfile::kReach);
        run.x1 = std::min(width, run.x1 + AlphaProfile::kReach);
    }
    return runs;
}

// The longest runs of columns opaque in every row of [r0, r1), each
// narrowed by the filter's reach, left to right.
Runs solidRuns(const std::uint8_t* rgba, int width, int r0, int r1, std::vector<std::uint8_t>& mask) {
    mask.assign(static_cast<std::size_t>(width), 1);
    for (int y = r0; y < r1; ++y) {
        for (int x = 0; x < width; ++x) mask[x] &= alphaAt(rgba, width, x, y) == 255 ? 1 : 0;
    }
    Runs runs;
    for (AlphaBand run : runsOf(mask)) {
        run.x0 += AlphaProfile::kReach;
        run.x1 -= AlphaProfile::kReach;
        if (run.x1 - run.x0 >= 2 * AlphaProfile::kReach) runs.push_back(run);
    }
    std::sort(runs.begin(), runs.end(), [](const AlphaBand& a, const AlphaBand& b) { return a.x1 - a.x0 > b.x1 - b.x0; });
    if (runs.size() > kMaxRuns) runs.resize(kMaxRuns);
    std::sort(runs.begin(), runs.end(), [](const AlphaBand& a, const AlphaBand& b) { return a.x0 < b.x0; });
    return runs;
}

double area(const Group& g) {
    double columns = 0.0;
    for (const AlphaBand& run : g.runs) columns += run.x1 - run.x0;
    return columns * (g.row1 - g.row0);
}

// `a` followed by `b` as one band whose runs are the unions (painted) or the
// intersections (solid) of theirs; false when their runs do not pair up.
bool join(const Group& a, const Group& b, bool unite, Group& joined) {
    if (a.runs.size() != b.runs.size()) return false;
    joined = Group{a.row0, b.row1, {}};
    for (std::size_t i = 0; i < a.runs.size(); ++i) {
        const AlphaBand& p = a.runs[i];
        const AlphaBand& q = b.runs[i];
        AlphaBand run{0, 0, unite ? std::min(p.x0, q.x0) : std::max(p.x0, q.x0),
                      unite ? std::max(p.x1, q.x1) : std::min(p.x1, q.x1)};
        if (run.x0 >= run.x1) return false;
        if (!joined.runs.empty() && run.x0 < joined.runs.back().x1) return false; // runs would overlap
        joined.runs.push_back(run);
    }
    return true;
}

// Joins neighbouring bands where that costs little: painted bands while the
// union draws little more than the parts, solid ones while the intersection
// hides nearly as much. A solid band with no run ends a solid stretch.
std::vector<Group> merge(const std::vector<Group>& groups, bool painted) {
    std::vector<Group> merged;
    double parts = 0.0;
    for (const Group& g : groups) {
        if (!painted && g.runs.empty()) {
            merged.push_back(g);
            parts = 0.0;
            continue;
        }
        Group joined;
        if (!merged.empty() && join(merged.back(), g, painted, joined)) {
            const double whole = area(joined), sum = parts + area(g);
            if (painted ? whole <= kPaintedSlack * sum : whole >= kSolidKept * sum) {
                merged.back() = joined;
                parts = sum;
                continue;
            }
        }
        merged.push_back(g);
        parts = area(g);
    }
    return merged;
}

std::vector<AlphaBand> flatten(const std::vector<Group>& groups, bool keepEmpty) {
    std::vector<AlphaBand> bands;
    for (const Group& g : groups) {
        if (g.runs.empty() && keepEmpty) bands.push_back(AlphaBand{g.row0, g.row1, 0, 0});
        for (const AlphaBand& run : g.runs) bands.push_back(AlphaBand{g.row0, g.row1, run.x0, run.x1});
    }
    return bands;
}

} // namespace

AlphaProfile AlphaProfile::scan(const std::uint8_t* rgba, int width, int height) {
    AlphaProfile profile;
    if (!rgba || width < kMinSide || height < kMinSide) return profile;
    const int rows = std::max(kMinBandRows, (height + kBands - 1) / kBands);
    std::vector<Group> painted, solid;
    std::vector<std::uint8_t> mask;
    for (int r0 = 0; r0 < height; r0 += rows) {
        const int r1 = std::min(height, r0 + rows);
        // A sample in these rows reaches kReach rows into each neighbour.
        const int reach0 = std::max(0, r0 - kReach), reach1 = std::min(height, r1 + kReach);
        painted.push_back(Group{r0, r1, paintedRuns(rgba, width, reach0, reach1, mask)});
        solid.push_back(Group{r0, r1, solidRuns(rgba, width, reach0, reach1, mask)});
    }
    profile.m_painted = flatten(merge(painted, true), true);
    profile.m_solid = flatten(merge(solid, false), false);
    return profile;
}

} // namespace engine
