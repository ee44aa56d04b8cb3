#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/camera/virtual_camera_component.hpp"

namespace zarn::tubeway2 {

// On entering Cleanup every registered virtual camera goes off, until an event switches one on.
class CameraCleanupSystem final : public common::EcsSystem<CameraCleanupSystem>, public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "CameraCleanupSystem";

    void init(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<VirtualCameraComponent>> _cameras{this};
    plat::ecs::InjectPool<VirtualCameraComponent> _pool{this};
};

}  // namespace zarn::tubeway2
