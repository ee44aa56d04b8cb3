/*
 * Hands the authored camera entries to the shared list, replacing what an earlier manager put
 * there.
 */
#include "level/legacy/cameras/camera_manager.hpp"

#include "level/legacy/cameras/virtual_camera_manager.hpp"

namespace zarn::gamecore {

void CameraManager::on_enable() { VirtualCameraManager::SetData(_virtualCameraDatas); }

}  // namespace zarn::gamecore
