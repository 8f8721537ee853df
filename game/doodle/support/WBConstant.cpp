#include "game/doodle/support/WBConstant.hpp"

float WBConstant::s_scale = 1.0f;
