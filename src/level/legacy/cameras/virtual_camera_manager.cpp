/*
 * Keeps the shared list of tagged cameras, switches their objects by tag, and passes target jumps
 * on to the camera module.
 */
#include "level/legacy/cameras/virtual_camera_manager.hpp"

#include "platform/camrig/camrig_module.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::gamecore {

void VirtualCameraManager::SetData(std::span<const VirtualCameraData> datas) {
    // The entries are copied, so later edits to the caller's list have no effect here until it is
    // set again.
    _virtualCameraDatas.assign(datas.begin(), datas.end());
}

void VirtualCameraManager::SetCamera(const DataTag_Old& tag, bool active) {
    for (const VirtualCameraData& data : _virtualCameraDatas) {
        if (data.Tag != tag) continue;
        if (plat::VirtualCamera* camera = data.VC.try_get()) camera->owner().set_active(active);
        // Ends the search at the first match even when its camera is gone; a later entry with the
        // same tag is not tried.
        return;
    }
}

void VirtualCameraManager::WarpCameras(const plat::Transform& target, const plat::Vec3& delta) {
    plat::Engine* engine = target.engine();
    // A target without an engine falls back to the current one; with neither, nothing is warped.
    if (!engine) engine = plat::Engine::try_current();
    if (!engine) return;
    plat::CamrigModule::of(*engine).on_target_warped(target, delta);
}

}  // namespace zarn::gamecore
