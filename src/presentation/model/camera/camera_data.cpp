/*
 * Writes the follow camera's state as one line of text, positions with two decimals and the
 * rotation with five, w last.
 */
#include "presentation/model/camera/camera_data.hpp"

#include "platform/base/format.hpp"

namespace zarn::tubeway2 {

namespace {

std::string Text(const plat::Vec3& v) { return plat::format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

}  // namespace

// GroundedY is not part of the text, so two states differing only there print alike.
std::string CameraData::ToString() const {
    return plat::format("{0} : {1} : {2} : {3}", CenterLane, Text(CameraTargetPosition), Text(CameraPosition),
                        plat::format("({0:F5}, {1:F5}, {2:F5}, {3:F5})", CameraRotation.x, CameraRotation.y,
                                     CameraRotation.z, CameraRotation.w));
}

}  // namespace zarn::tubeway2
