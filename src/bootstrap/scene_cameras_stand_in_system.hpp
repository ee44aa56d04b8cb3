#pragma once

#include <string_view>
#include <vector>

#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Stand-in for the camera manager's loading until the camera rig exists: converts the cameras
// that stand in the loaded scenes (active objects with a ConvertToEntity and a
// CameraComponentMonoProvider) into their CameraComponent entities once, when the game starts.
// A camera whose conversion fails is logged and left out.
class SceneCamerasStandInSystem final : public common::EcsSystem<SceneCamerasStandInSystem>, public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "SceneCamerasStandInSystem";

    explicit SceneCamerasStandInSystem(common::Log log);

    void init(plat::ecs::Systems& systems) override;

private:
    common::Log _log;
    bool _converted = false;
    plat::ecs::InjectWorld _world{this};
};

}  // namespace zarn::tubeway2
