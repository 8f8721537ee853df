#pragma once
// PenDataControl: the pen kind, colour per kind and width per kind that the scene and the pens menu copy back and forth.

namespace doodle {

/// Pen types are the brush type numbers 0..4; colour indices are positions
/// in the used colours (pencil, highlighter, chalk) or the colour pairs
/// (two-colour pen). Defaults are the scene's first choice: a dark red pencil.
struct PenDataControl {
    int penType = 0;                  ///< 0 pencil .. 4 random-colour pen
    int normalPenColorIndex = 3;      ///< used colour
    int lightPenColorIndex = 6;       ///< used colour
    int doubleColorPenColorIndex = 3; ///< colour pair
    int chalkPenColorIndex = 1;       ///< used colour
    float normalPenScale = 1.0f;
    float lightPenScale = 0.5f;
    float doubleColorPenScale = 0.5f;
    float chalkPenScale = 1.0f;
    float randomColorPenScale = 1.0f;

    /// The stored width (brush scale) of pen type `type` (0..4; else the pencil's).
    float widthOf(int type) const;
    void setWidthOf(int type, float width);
    /// The colour index of pen type `type`; 0 for the random-colour pen.
    int colorIndexOf(int type) const;
    /// Stores `index` for pen types 0..3; nothing for the random-colour pen.
    void setColorIndexOf(int type, int index);
};

} // namespace doodle
