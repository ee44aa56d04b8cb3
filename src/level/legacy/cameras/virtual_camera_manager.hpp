#pragma once

#include <span>
#include <vector>

#include "level/legacy/cameras/virtual_camera_data.hpp"
#include "platform/base/math_types.hpp"

namespace plat {
class Transform;
}

namespace zarn::gamecore {

// The process-wide list of tagged virtual cameras that the last enabled CameraManager gave.
// Entries hold cameras weakly: a destroyed camera is skipped. Main thread only.
class VirtualCameraManager {
public:
    VirtualCameraManager() = delete;

    // The list becomes the entries, in order.
    static void SetData(std::span<const VirtualCameraData> datas);
    // Switches the object of the first entry's camera with the tag on or off; nothing for a tag
    // no entry has, or a camera that is gone.
    static void SetCamera(const DataTag_Old& tag, bool active);
    // Every live virtual camera of the target's engine is told that the target moved by delta
    // at once, so that the cameras following it move along without smoothing.
    static void WarpCameras(const plat::Transform& target, const plat::Vec3& delta);

    static const std::vector<VirtualCameraData>& Datas() { return _virtualCameraDatas; }
    // Empties the list (tests, shutdown).
    static void Reset() { _virtualCameraDatas.clear(); }

private:
    static inline std::vector<VirtualCameraData> _virtualCameraDatas;
};

}  // namespace zarn::gamecore
