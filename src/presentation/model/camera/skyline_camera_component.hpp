#pragma once

#include <memory>

#include "level/model/conversion/mono_provider.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
class Camera;
class CameraData;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

class SkylineCameraComponentProvider;

// The camera of the distant skyline: it moves by a share of the main view's movement, which
// the camera manager reads from the provider every frame.
struct SkylineCameraComponent {
    plat::Handle<plat::Camera> Camera;
    plat::Handle<plat::CameraData> CameraData;
    plat::Handle<SkylineCameraComponentProvider> Provider;
    float XMultiplier = 0.0f;
    float YMultiplier = 0.0f;

    static void reflect(plat::TypeBuilder<SkylineCameraComponent>& t);
};

// Converts to a SkylineCameraComponent that names this provider.
class SkylineCameraComponentProvider final : public MonoProvider<SkylineCameraComponent> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override;
};

}  // namespace zarn::tubeway2
