#pragma once
// LayoutScale: the doodle module's layout scale factor.

/// Holder of the global layout scale of the doodle screens.
class LayoutScale {
  public:
    /// Multiplies every size and offset of the doodle layout; 1.0, never changed.
    static float s_scale;
};
