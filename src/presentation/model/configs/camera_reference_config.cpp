/*
 * Registers the camera rig settings and the pairs that tie a state to a camera. The pair type has
 * its own registration because the config holds a list of them.
 */
#include "presentation/model/configs/camera_reference_config.hpp"

#include "platform/camrig/camera_brain.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void StateCameraTag::reflect(plat::TypeBuilder<StateCameraTag>& t) {
    t.field("StateId", &StateCameraTag::StateId).field("CameraTag", &StateCameraTag::CameraTag);
}

void CameraReferenceConfig::reflect(plat::TypeBuilder<CameraReferenceConfig>& t) {
    // The last name keeps its leading underscore, matching the member.
    t.field("CameraRigBrain", &CameraReferenceConfig::CameraRigBrain)
        .field("DefaultStateCameras", &CameraReferenceConfig::DefaultStateCameras)
        .field("_rootAnimatorTag", &CameraReferenceConfig::_rootAnimatorTag);
}

}  // namespace zarn::tubeway2
