#include "player/model/events/gesture_event.hpp"

#include "platform/base/format.hpp"

namespace zarn::tubeway2 {

namespace {

// The engine's text form of a 2-vector.
std::string VectorText(const plat::Vec2& v) { return plat::format("({0:F2}, {1:F2})", v.x, v.y); }

}  // namespace

std::string GestureEvent::ToString() const {
    return plat::format("GestureEvent({0}, {1}, {2}, {3})", Gesture, WasOverUI, VectorText(Began), VectorText(Ended));
}

}  // namespace zarn::tubeway2
