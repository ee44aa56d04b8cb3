/*
 * Enters the camera rig's records, components and noise asset in the type registry under fixed
 * names.
 */
#include "platform/camrig/register_types.hpp"

#include "platform/camrig/camera_brain.hpp"
#include "platform/camrig/noise_profile.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

void register_camrig_types(TypeRegistry& registry) {
    // Each record is listed ahead of the types whose fields hold it, as LensSettings is before
    // VirtualCamera.
    registry.record<LensSettings>("LensSettings");
    registry.component<VirtualCamera>("VirtualCamera");
    registry.record<CameraBlendDefinition>("CameraBlendDefinition");
    registry.record<CameraPairBlend>("CameraPairBlend");
    registry.component<CameraBrain>("CameraBrain");
    registry.record<NoiseWave>("NoiseWave");
    registry.record<NoiseChannel>("NoiseChannel");
    registry.asset<NoiseProfile>("NoiseProfile");
}

}  // namespace plat
