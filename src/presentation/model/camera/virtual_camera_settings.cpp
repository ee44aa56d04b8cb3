/*
 * Checks that an authored virtual camera has both handles it needs, and registers its fields.
 */
#include "presentation/model/camera/virtual_camera_settings.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void VirtualCameraSettings::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                         std::vector<std::string>&) {
    const auto* settings = dynamic_cast<const VirtualCameraSettings*>(&instance);
    // An object of another type is passed over without a report.
    if (!settings) return;
    // The two checks are independent, so one object can add both problems. Tag is not checked, and
    // the warnings list is left untouched.
    if (!settings->VirtualCamera.is_set()) problems.push_back("the camera names no VirtualCamera");
    if (!settings->FollowComponent.is_set())
        problems.push_back("the virtual camera has no follow component (FollowComponent)");
}

void VirtualCameraSettings::reflect(plat::TypeBuilder<VirtualCameraSettings>& t) {
    t.field("VirtualCamera", &VirtualCameraSettings::VirtualCamera)
        .field("FollowComponent", &VirtualCameraSettings::FollowComponent)
        .field("Tag", &VirtualCameraSettings::Tag);
}

}  // namespace zarn::tubeway2
