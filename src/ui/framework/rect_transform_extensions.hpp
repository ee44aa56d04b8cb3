#pragma once

#include "platform/base/math_types.hpp"
#include "platform/base/rect.hpp"

namespace plat {
class Camera;
class RectTransform;
}  // namespace plat

namespace zarn::tubeway2 {

// Rectangle and touch geometry for screens.
struct RectTransformExtensions {
    // The rectangle in world units from the first world corner (bottom left) and the world
    // scale, grown by sizeAddition (canvas units, half on each side).
    static plat::Rect GetWorldRect(const plat::RectTransform& t, const plat::Vec2& sizeAddition = plat::Vec2(0.0f));
    // A position in `to`'s anchored space: to.anchoredPosition minus the place of `from`'s
    // world position in `to`'s rectangle (the local point is subtracted) minus `to`'s pivot
    // offset.
    static plat::Vec2 SwitchToRectTransform(const plat::RectTransform& from, const plat::RectTransform& to);
    // Some current touch of the engine's input lies inside the rectangle, seen through the
    // camera (null for an overlay canvas).
    static bool IsTouchOverRect(const plat::RectTransform& rect, const plat::Camera* camera);
};

}  // namespace zarn::tubeway2
