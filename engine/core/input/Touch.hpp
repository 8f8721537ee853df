#pragma once
// Touch: one finger on the screen, in window points (origin bottom-left).

#include "engine/base/Ref.hpp"
#include "engine/base/Vec2.hpp"

namespace engine {

/// A finger from touch-down to lift. The dispatcher owns it; handlers may
/// keep a pointer to it only until its ended or cancelled callback.
class Touch : public Ref {
public:
    Touch() = default;
    /// Host id of the finger, 0..9.
    int getID() const { return m_id; }
    /// Current location, window points, origin bottom-left (GL coordinates).
    const Vec2& getLocation() const { return m_location; }
    /// Location at the previous event of this finger.
    const Vec2& getPreviousLocation() const { return m_previous; }
    /// Location at touch-down.
    const Vec2& getStartLocation() const { return m_start; }
    /// getLocation() - getPreviousLocation().
    Vec2 getDelta() const { return m_location - m_previous; }
    /// Current location with the origin top-left (view coordinates, y down).
    Vec2 getLocationInView() const;
    /// Previous location with the origin top-left.
    Vec2 getPreviousLocationInView() const;

    /// Starts the touch at `location` (previous and start = location).
    void setTouchInfo(int id, const Vec2& location);
    /// Moves the touch; the old location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

} // namespace engine
