#pragma once
// ControlButton: a push button with a nine-slice background per state and an optional title.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/ui/Control.hpp"

#include <map>
#include <string>

namespace engine {

/// Shows the background of its current state (falling back to the normal
/// one), stretched to its size: the preferred size when one is set, else the
/// larger of the normal background's own size and the title's size. While
/// pressed it is highlighted and, with zoom on touch down (default on),
/// grows to 1.1 times its scale. Events: touch down on a touch that starts
/// inside, drag enter/exit/inside/outside, touch up inside/outside, cancel.
class ControlButton : public Control {
public:
    static ControlButton* create();
    static ControlButton* create(Scale9Sprite* background);
    static ControlButton* create(Node* title, Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);

    bool init() override;
    virtual bool initWithBackgroundSprite(Scale9Sprite* background);
    virtual bool initWithLabelAndBackgroundSprite(Node* title, Scale9Sprite* background);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                    float fontSize);
    const char* className() const override { return "ControlButton"; }

    /// Background shown in `state` (a child; the previous one is removed). Null clears it.
    void setBackgroundSpriteForState(Scale9Sprite* background, ControlState state);
    /// The background set for `state`, or null.
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    /// The background on screen now.
    Scale9Sprite* getBackgroundSprite() const { return m_current; }
    /// Title node (a label or any node), centred; may be null.
    Node* getTitleLabel() const { return m_title; }

    /// Size of the button, points; (0, 0) means "size of the background".
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    /// Grow while pressed; true.
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    /// Whether a touch is down on the button.
    bool isPushed() const { return m_pushed; }

    void setHighlighted(bool highlighted) override;
    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

protected:
    void needsLayout() override;
    void setPushed(bool pushed) { m_pushed = pushed; }

private:
    Size layoutSize() const;
    void zoom(bool in);

    std::map<ControlState, RefPtr<Scale9Sprite>> m_backgrounds; ///< also children
    Scale9Sprite* m_current = nullptr;
    Node* m_title = nullptr; ///< child
    Size m_preferredSize;
    float m_restScale = 1.0f;
    bool m_zoomOnTouchDown = true;
    bool m_pushed = false;
    bool m_zoomed = false;
};

} // namespace engine
