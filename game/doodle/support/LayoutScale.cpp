/*
 * Defines the single shared scale that doodle layout code multiplies in.
 */
#include "game/doodle/support/LayoutScale.hpp"

float LayoutScale::s_scale = 1.0f;
