#pragma once
// AlphaFacts: what a picture's alpha channel tells the renderer, found in one pass.

#include <cstdint>

namespace engine {

/// A box of texels in texture row order, x1/y1 exclusive; x0 >= x1 when empty.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

/// Facts about the alpha of premultiplied RGBA rows. Found once per picture,
/// on a decoding worker when there is one, so the GL thread only uploads.
struct AlphaFacts {
    /// Every texel has alpha 255: the picture can be drawn with blending off.
    bool opaque = false;
    /// The texels that are not fully transparent.
    PixelBox painted;

    /// One pass over `width` x `height` RGBA rows (4 bytes a texel, no padding).
    static AlphaFacts scan(const std::uint8_t* rgba, int width, int height);
};

} // namespace engine
