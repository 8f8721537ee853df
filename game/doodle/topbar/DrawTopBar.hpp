#pragma once
// DrawTopBar: the strip across the top of the doodle scene with the back, pen, stamp and eraser buttons.

#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/core/scene/Layer.hpp"
#include "game/doodle/topbar/DrawTopBarButton.hpp"

namespace doodle {

/// Builds and shows the buttons; the scene wires their actions and tells the
/// bar what to show. The pen button shows the current pen kind tinted in its
/// colour, the stamp button the current stamp; the active tool's button shows
/// its selected look. Every reload makes a new button object.
class DrawTopBar : public engine::Layer {
  public:
    /// Which tool button shows the selected look.
    enum SelectedButtonType : int { kSelectedNone = -1, kSelectedPen = 0, kSelectedStamp = 1, kSelectedEraser = 2 };

    /// A bar of `width` x `height` points, or null.
    static DrawTopBar* create(float width, float height);
    /// The background picture and the four buttons; nothing selected.
    virtual bool initWithWidthAndHeight(float width, float height);
    const char* className() const override { return "DrawTopBar"; }

    virtual engine::ControlButton* getBackButton() const { return m_backButton; }
    virtual void setBackButton(engine::ControlButton* button) { m_backButton = button; }
    virtual DrawTopBarButton* getPenButton() const { return m_penButton; }
    virtual void setPenButton(DrawTopBarButton* button) { m_penButton = button; }
    virtual DrawTopBarButton* getStampButton() const { return m_stampButton; }
    virtual void setStampButton(DrawTopBarButton* button) { m_stampButton = button; }
    virtual DrawTopBarButton* getEraserButton() const { return m_eraserButton; }
    virtual void setEraserButton(DrawTopBarButton* button) { m_eraserButton = button; }
    virtual int getSelectedButtonType() const { return m_selectedButtonType; }
    /// Moves the selected look from the previous type's button to the new one's; a repeat does nothing.
    virtual void setSelectedButtonType(int type);
    /// Pen type 0..4 the pen button shows; 0.
    virtual int getPenTypeSelectedIndex() const { return m_penTypeSelectedIndex; }
    virtual void setPenTypeSelectedIndex(int index) { m_penTypeSelectedIndex = index; }
    /// Colour position tinting the pen picture; 0.
    virtual int getPenColorSelectedIndex() const { return m_penColorSelectedIndex; }
    virtual void setPenColorSelectedIndex(int index) { m_penColorSelectedIndex = index; }
    /// Stamp position the stamp button shows; 0.
    virtual int getStampSelectedIndex() const { return m_stampSelectedIndex; }
    virtual void setStampSelectedIndex(int index) { m_stampSelectedIndex = index; }

    /// Rebuild one button (removing the old one); listeners must attach again.
    void reloadBackButton();
    void reloadPenButton();
    void reloadStampButton();
    void reloadEraserButton();

  private:
    DrawTopBarButton* buttonForType(int type) const;
    void place(engine::ControlButton* button, float x);

    engine::ControlButton* m_backButton = nullptr; ///< child
    DrawTopBarButton* m_penButton = nullptr;       ///< child
    DrawTopBarButton* m_stampButton = nullptr;     ///< child
    DrawTopBarButton* m_eraserButton = nullptr;    ///< child
    int m_selectedButtonType = kSelectedNone;
    int m_penTypeSelectedIndex = 0;
    int m_penColorSelectedIndex = 0;
    int m_stampSelectedIndex = 0;
};

} // namespace doodle
