/*
 * Works out rectangles and positions between UI coordinate spaces and tests touches against a
 * rectangle. The functions keep no state and read the transforms afresh at each call.
 */
#include "ui/framework/rect_transform_extensions.hpp"

#include <optional>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/rect_transform.hpp"

namespace zarn::tubeway2 {

namespace {

plat::Vec2 PivotOffset(const plat::RectTransform& t) {
    const plat::Rect r = t.rect();
    // With width 200, pivot 0.5 and x_min -100 the x offset is 200 * 0.5 - 100 = 0.
    return {r.width * t.pivot().x + r.x_min(), r.height * t.pivot().y + r.y_min()};
}

}  // namespace

plat::Rect RectTransformExtensions::GetWorldRect(const plat::RectTransform& t, const plat::Vec2& sizeAddition) {
    const plat::Vec3 corner = t.world_corners()[0];
    const plat::Vec3 scale = t.lossy_scale();
    const plat::Rect r = t.rect();
    // Half the addition moves the corner and the whole of it widens the size. With corner x 100,
    // scale 2, width 30 and addition 4, x is 100 - 4 = 96 and the width 2 * 34 = 68, so the right
    // edge is 164, also 4 beyond the original 160.
    return plat::Rect{corner.x - sizeAddition.x * scale.x * 0.5f, corner.y - sizeAddition.y * scale.y * 0.5f,
                      scale.x * (sizeAddition.x + r.width), scale.y * (sizeAddition.y + r.height)};
}

plat::Vec2 RectTransformExtensions::SwitchToRectTransform(const plat::RectTransform& from,
                                                          const plat::RectTransform& to) {
    // With no camera, a world position under an overlay canvas is its screen point.
    const plat::Vec3 world = from.position();
    const plat::Vec2 screen = plat::Vec2(world.x, world.y) + PivotOffset(from);
    // If the screen point cannot be converted, the local point counts as zero and only the
    // anchored position and pivot offset remain.
    const plat::Vec2 local = to.screen_to_local(screen).value_or(plat::Vec2(0.0f));
    return to.anchored_position() - local - PivotOffset(to);
}

bool RectTransformExtensions::IsTouchOverRect(const plat::RectTransform& rect, const plat::Camera* camera) {
    plat::Engine* engine = rect.engine();
    // A rectangle outside an engine has no input to ask, so the answer is false.
    if (!engine) return false;
    const plat::Input& input = plat::Input::of(*engine);
    for (int i = 0; i < input.touch_count(); ++i)
        if (rect.contains_screen_point(input.touch(i).position, camera)) return true;
    return false;
}

}  // namespace zarn::tubeway2
