/*
 * Each application hands the manager the tag and the negated _reset; neither the data nor the
 * elapsed time matters.
 */
#include "level/legacy/cameras/virtual_camera_trigger_volume.hpp"

#include "level/legacy/cameras/virtual_camera_manager.hpp"

namespace zarn::gamecore {

void VirtualCameraTriggerVolume::Apply(DataContainer& /*data*/, float /*deltaTime*/) const {
    VirtualCameraManager::SetCamera(_tag, !_reset);
}

}  // namespace zarn::gamecore
