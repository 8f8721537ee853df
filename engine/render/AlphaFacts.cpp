#include "engine/render/AlphaFacts.hpp"

#include <algorithm>
#include <cstddef>

namespace engine {

AlphaFacts AlphaFacts::scan(const std::uint8_t* rgba, int width, int height) {
    AlphaFacts facts;
    if (!rgba || width <= 0 || height <= 0) return facts;
    facts.opaque = true;
    PixelBox box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * width * 4;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t a = row[x * 4 + 3];
            if (a != 255) facts.opaque = false;
            if (a == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        box.x0 = std::min(box.x0, first);
        box.x1 = std::max(box.x1, last + 1);
        box.y0 = std::min(box.y0, y);
        box.y1 = std::max(box.y1, y + 1);
    }
    facts.painted = box.empty() ? PixelBox{} : box;
    facts.profile = AlphaProfile::scan(rgba, width, height);
    return facts;
}

} // namespace engine
