/*
 * Gives each converted skyline entity a link back to the provider it came from, and registers the
 * authored fields. Provider is left out of that registration because Convert fills it in.
 */
#include "presentation/model/camera/skyline_camera_component.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_data.hpp"

namespace zarn::tubeway2 {

void SkylineCameraComponentProvider::Convert(plat::ecs::Entity entity, plat::ecs::World& world,
                                             const std::shared_ptr<Pool>& spawnPool) {
    MonoProvider<SkylineCameraComponent>::Convert(entity, world, spawnPool);
    // This has to follow the base conversion, since it looks up the entity's component in the
    // pool.
    world.pool<SkylineCameraComponent>().get(entity).Provider = this;
}

void SkylineCameraComponent::reflect(plat::TypeBuilder<SkylineCameraComponent>& t) {
    t.field("Camera", &SkylineCameraComponent::Camera)
        .field("CameraData", &SkylineCameraComponent::CameraData)
        .field("XMultiplier", &SkylineCameraComponent::XMultiplier)
        .field("YMultiplier", &SkylineCameraComponent::YMultiplier);
}

}  // namespace zarn::tubeway2
