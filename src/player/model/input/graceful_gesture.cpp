/*
 * Gives a buffered gesture its text form, leaving out the seconds when there is no gesture.
 */
#include "player/model/input/graceful_gesture.hpp"

#include "platform/base/format.hpp"

namespace zarn::tubeway2 {

std::string GracefulGesture::ToString() const {
    if (Kind == Gesture::None) return "GracefulGesture(None)";
    return plat::format("GracefulGesture({0}, {1} seconds)", Kind, RemainingSeconds);
}

}  // namespace zarn::tubeway2
