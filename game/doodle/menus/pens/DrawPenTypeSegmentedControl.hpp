#pragma once
// DrawPenTypeSegmentedControl: the five-way pen kind selector of the pens menu.

#include "engine/base/Color3B.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Node.hpp"
#include "engine/ui/Control.hpp"
#include "game/doodle/support/Listener.hpp"
#include "game/doodle/widgets/CellButton.hpp"

namespace doodle {

/// Five segments (pencil, highlighter, two-colour pen, chalk, random-colour
/// pen) that act on touch down; the selected one is disabled, which shows its
/// selected look and makes it ignore taps. The coloured layers of the first
/// four are tinted to each pen's current colour, in both looks.
class DrawPenTypeSegmentedControl : public engine::Node {
  public:
    static DrawPenTypeSegmentedControl* create() { return engine::createAndInit<DrawPenTypeSegmentedControl>(); }
    /// 264·s x 54·s with the five segments; segment 0 selected.
    bool init() override;
    const char* className() const override { return "DrawPenTypeSegmentedControl"; }

    /// -1 before init selects 0.
    virtual int getSelectedIndex() const { return m_selectedIndex; }
    /// Enables the old segment and disables (selects) segment `index`; a repeat does nothing.
    virtual void setSelectedIndex(int index);
    virtual engine::Ref* getListener() const { return m_valueChanged.target.get(); }
    virtual void setListener(engine::Ref* listener) { m_valueChanged.target = listener; }
    virtual engine::MenuCallback getValueChangedSelector() const { return m_valueChanged.selector; }
    virtual void setValueChangedSelector(engine::MenuCallback s) { m_valueChanged.selector = s; }
    /// Segment button `index` (0..4), or null.
    CellButton* segmentButton(int index) const;

    void setNormalPenColor(engine::Color3B color);
    void setLightPenColor(engine::Color3B color);
    void setDoubleColorPenColor(engine::Color3B outside, engine::Color3B inside);
    void setChalkPenColor(engine::Color3B color);

    /// A segment's touch down: selects it and reports the change.
    void segButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);

  private:
    /// The tinted layers of one pen picture, in the normal (N) and selected (D) looks.
    struct Tinted {
        engine::RefPtr<engine::Sprite> n;
        engine::RefPtr<engine::Sprite> d;
        void tint(engine::Color3B color) const;
    };
    CellButton* makeSegment(int index);

    int m_selectedIndex = -1;
    Listener m_valueChanged;
    CellButton* m_buttons[5] = {}; ///< children
    Tinted m_normalPenColor, m_lightPenColor, m_lightPenLight, m_doubleColor1, m_doubleColor2, m_chalkPenColor;
};

} // namespace doodle
