#include "engine/core/input/Touch.hpp"

#include "engine/core/scene/Director.hpp"

namespace engine {

Vec2 Touch::getLocationInView() const { return Director::getInstance()->convertToUI(m_location); }

Vec2 Touch::getPreviousLocationInView() const { return Director::getInstance()->convertToUI(m_previous); }

void Touch::setTouchInfo(int id, const Vec2& location) {
    m_id = id;
    m_location = location;
    m_previous = location;
    m_start = location;
}

void Touch::moveTo(const Vec2& location) {
    m_previous = m_location;
    m_location = location;
}

} // namespace engine
