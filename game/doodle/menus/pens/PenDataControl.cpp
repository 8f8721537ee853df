#include "game/doodle/menus/pens/PenDataControl.hpp"

namespace doodle {

float PenDataControl::widthOf(int type) const {
    switch (type) {
    case 1:
        return lightPenScale;
    case 2:
        return doubleColorPenScale;
    case 3:
        return chalkPenScale;
    case 4:
        return randomColorPenScale;
    default:
        return normalPenScale;
    }
}

void PenDataControl::setWidthOf(int type, float width) {
    switch (type) {
    case 1:
        lightPenScale = width;
        break;
    case 2:
        doubleColorPenScale = width;
        break;
    case 3:
        chalkPenScale = width;
        break;
    case 4:
        randomColorPenScale = width;
        break;
    default:
        normalPenScale = width;
        break;
    }
}

int PenDataControl::colorIndexOf(int type) const {
    switch (type) {
    case 0:
        return normalPenColorIndex;
    case 1:
        return lightPenColorIndex;
    case 2:
        return doubleColorPenColorIndex;
    case 3:
        return chalkPenColorIndex;
    default:
        return 0;
    }
}

void PenDataControl::setColorIndexOf(int type, int index) {
    switch (type) {
    case 0:
        normalPenColorIndex = index;
        break;
    case 1:
        lightPenColorIndex = index;
        break;
    case 2:
        doubleColorPenColorIndex = index;
        break;
    case 3:
        chalkPenColorIndex = index;
        break;
    default:
        break;
    }
}

} // namespace doodle
