#pragma once
// ControlSlider: a horizontal slider with a track, a progress bar and a thumb.

#include "engine/ui/Control.hpp"

#include <string>

namespace engine {

class Sprite;

/// The track (background) gives the slider its size; the progress sprite
/// shows the part left of the thumb; the thumb sits on the track at the
/// value's fraction of its width. Touches that go down on the track or the
/// thumb move the thumb to the finger. Every value change, from a touch or
/// from code, clamps to [minimum, maximum] and sends ValueChanged, even when
/// the value did not change (callers rely on it to re-apply a value).
class ControlSlider : public Control {
public:
    /// Null when a picture is missing.
    static ControlSlider* create(const std::string& background, const std::string& progress,
                                 const std::string& thumb);
    /// Takes the three sprites as children; null when one is null.
    static ControlSlider* create(Sprite* background, Sprite* progress, Sprite* thumb);
    virtual bool initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb);
    const char* className() const override { return "ControlSlider"; }

    /// Value, clamped to [minimum, maximum]; sends ValueChanged. 0.
    virtual void setValue(float value);
    float getValue() const { return m_value; }
    /// Lower end; the value is clamped again. 0.
    void setMinimumValue(float minimum);
    float getMinimumValue() const { return m_minimum; }
    /// Upper end; the value is clamped again. 1.
    void setMaximumValue(float maximum);
    float getMaximumValue() const { return m_maximum; }

    Sprite* getBackgroundSprite() const { return m_background; }
    Sprite* getProgressSprite() const { return m_progress; }
    Sprite* getThumbSprite() const { return m_thumb; }

    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

protected:
    void needsLayout() override;

private:
    float valueForTouch(Touch* touch) const;
    bool touchHitsSlider(Touch* touch) const;

    Sprite* m_background = nullptr; ///< child
    Sprite* m_progress = nullptr;   ///< child
    Sprite* m_thumb = nullptr;      ///< child
    float m_value = 0.0f;
    float m_minimum = 0.0f;
    float m_maximum = 1.0f;
    bool m_tracking = false;
};

} // namespace engine
