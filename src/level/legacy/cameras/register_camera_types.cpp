/*
 * Makes the legacy camera types known to the engine's type registry. The reflect functions tie
 * field names to members, and RegisterCameraTypes enters each type under its full name, with its
 * base where that is Effect. The names are plain strings, so renaming a C++ class or member leaves
 * the registered name as it was.
 */
#include "level/legacy/cameras/register_camera_types.hpp"

#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/cameras/camera_adjust_effect.hpp"
#include "level/legacy/cameras/camera_manager.hpp"
#include "level/legacy/cameras/camera_start_adjust_effect.hpp"
#include "level/legacy/cameras/virtual_camera_data.hpp"
#include "level/legacy/cameras/virtual_camera_trigger_volume.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void CameraStartAdjustEffect::reflect(plat::TypeBuilder<CameraStartAdjustEffect>& t) {
    t.field("_adjustPosition", &CameraStartAdjustEffect::_adjustPosition)
        .field("_adjustRotationEuler", &CameraStartAdjustEffect::_adjustRotationEuler)
        .field("_adjustTime", &CameraStartAdjustEffect::_adjustTime);
}

// The header only forward-declares VirtualCamera; virtual_camera.hpp, included above, supplies the
// full type for the VC handle.
void VirtualCameraData::reflect(plat::TypeBuilder<VirtualCameraData>& t) {
    t.field("Name", &VirtualCameraData::Name).field("VC", &VirtualCameraData::VC).field("Tag", &VirtualCameraData::Tag);
}

void CameraManager::reflect(plat::TypeBuilder<CameraManager>& t) {
    t.field("_virtualCameraDatas", &CameraManager::_virtualCameraDatas);
}

void VirtualCameraTriggerVolume::reflect(plat::TypeBuilder<VirtualCameraTriggerVolume>& t) {
    t.field("_tag", &VirtualCameraTriggerVolume::_tag).field("_reset", &VirtualCameraTriggerVolume::_reset);
}

void RegisterCameraTypes(plat::TypeRegistry& registry) {
    registry.component<CameraStartAdjustEffect, Effect>("ZARN.GameCore.CameraStartAdjustEffect");
    // This effect has no settings and so no reflect function; what it works on is in the actor's
    // CameraAdjustData.
    registry.component<CameraAdjustEffect, Effect>("ZARN.GameCore.CameraAdjustEffect");
    // A record rather than a component: it is a plain struct that CameraManager holds by value in
    // its list.
    registry.record<VirtualCameraData>("ZARN.GameCore.VirtualCameraData");
    registry.component<CameraManager>("ZARN.GameCore.CameraManager");
    registry.component<VirtualCameraTriggerVolume, Effect>("ZARN.GameCore.VirtualCameraTriggerVolume");
}

}  // namespace zarn::gamecore
