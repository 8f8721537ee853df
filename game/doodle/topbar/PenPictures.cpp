#include "game/doodle/topbar/PenPictures.hpp"

#include "game/doodle/resources/ResourcesLoader.hpp"
#include "game/doodle/widgets/ButtonFace.hpp"

#include <algorithm>

namespace doodle {

namespace {
DoubleColor pairAt(int index) {
    const auto& pairs = Singleton<ResourcesLoader>::instance().getDoubleColors();
    return pairs[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(pairs.size()) - 1))];
}
} // namespace

engine::Scale9Sprite* makePenFace(const std::string& background, int penType, int colorIndex, float scale) {
    const engine::Color3B used = Singleton<ResourcesLoader>::instance().getUsedColorAtIndex(colorIndex);
    switch (penType) {
    case 0:
        return makeButtonFace(background, {{"draw_qbicd.png", scale, used}, {"draw_qbic.png", scale, {}}});
    case 1:
        return makeButtonFace(background, {{"draw_ygbicd.png", scale, used},
                                           {"draw_ygbic.png", scale, {}},
                                           {"draw_ygbicg.png", scale, used}});
    case 2: {
        const DoubleColor pair = pairAt(colorIndex);
        return makeButtonFace(background, {{"draw_ssicd1.png", scale, pair.outside},
                                           {"draw_ssicd2.png", scale, pair.inside},
                                           {"draw_ssic.png", scale, {}}});
    }
    case 3:
        return makeButtonFace(background, {{"draw_fbicd.png", scale, used}, {"draw_fbic.png", scale, {}}});
    default:
        return makeButtonFace(background, {{"draw_sbic.png", scale, {}}});
    }
}

} // namespace doodle
