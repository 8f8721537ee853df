#pragma once
// AlphaProfile: where a picture is painted and where it is solid, band by band of texel rows.

#include <cstdint>
#include <vector>

namespace engine {

/// Texel rows [row0, row1) and columns [x0, x1) (x0 >= x1 when empty), in
/// texture row order (row 0 at v = 0).
struct AlphaBand {
    int row0 = 0, row1 = 0;
    int x0 = 0, x1 = 0;
    bool empty() const { return x0 >= x1 || row0 >= row1; }
};

/// Made once per picture when it is loaded, so the renderer can leave out
/// what cannot change a pixel: the transparent sides of a round picture, and
/// whatever an opaque picture hides under it. Both lists are safe for linear
/// filtering: a sample at a point inside a band reads texels at most one texel
/// away, and each band already accounts for kReach texels of its neighbours.
class AlphaProfile {
public:
    /// Texels a linearly filtered sample can reach from its point, with room
    /// for rounding in the GPU's interpolation (and a fp16 one on phones).
    static constexpr int kReach = 2;

    /// Profiles premultiplied (or straight) RGBA rows of `width` x `height`;
    /// only alpha is read. Small pictures get an empty profile: they are not
    /// worth the draw calls the bands would cost.
    static AlphaProfile scan(const std::uint8_t* rgba, int width, int height);

    /// Bands covering the picture's rows top to bottom (merged where that
    /// costs little area). Bands with the same rows are runs of columns, left
    /// to right and apart (the two sides of a hole); a band without columns
    /// marks rows where nothing is painted. A sample at a point in a band's
    /// rows outside every run of those rows reads only transparent texels.
    /// Empty when the picture is not profiled.
    const std::vector<AlphaBand>& painted() const { return m_painted; }
    /// Solid bands (never overlapping; up to two runs side by side): every
    /// texel a sample at a point inside one can read has alpha 255.
    const std::vector<AlphaBand>& solid() const { return m_solid; }
    bool empty() const { return m_painted.empty(); }

    /// Pictures smaller than this many texels on a side are not profiled.
    static constexpr int kMinSide = 16;

private:
    std::vector<AlphaBand> m_painted;
    std::vector<AlphaBand> m_solid;
};

} // namespace engine
