#pragma once

#include <vector>

#include "level/legacy/cameras/virtual_camera_data.hpp"
#include "platform/engine/component.hpp"

namespace zarn::gamecore {

// A scene's tagged virtual cameras: enabling it hands them to VirtualCameraManager; disabling
// leaves them there.
class CameraManager : public plat::Component {
public:
    std::vector<VirtualCameraData> _virtualCameraDatas;

    static void reflect(plat::TypeBuilder<CameraManager>& t);

protected:
    void on_enable() override;
};

}  // namespace zarn::gamecore
