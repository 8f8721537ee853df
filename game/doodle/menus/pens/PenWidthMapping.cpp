#include "game/doodle/menus/pens/PenWidthMapping.hpp"

namespace doodle {

namespace {
bool halfRange(int penType) { return penType == 1 || penType == 2; }
} // namespace

float PenWidthMapping::storedWidth(int penType, float v) {
    if (halfRange(penType))
        return 0.5f * v;
    if (penType == 3 || penType == 4)
        return v;
    return 2.0f * v + 0.5f;
}

float PenWidthMapping::indicatorScale(int penType, float w) { return halfRange(penType) ? 2.0f * w : w; }

float PenWidthMapping::sliderValue(int penType, float w) {
    if (halfRange(penType))
        return 2.0f * w;
    if (penType == 3 || penType == 4)
        return w;
    return (w - 0.5f) * 0.5f;
}

} // namespace doodle
