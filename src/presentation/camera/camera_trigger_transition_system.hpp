#pragma once

#include <string_view>

#include "bootstrap/model/game_state.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/configs/camera_reference_config.hpp"

namespace zarn::tubeway2 {

// Switches the camera of a game state on (or off) once per entry of the state it runs in, in
// the first frame after its init. The camera is the last DefaultStateCameras entry for the
// state; with none it pushes nothing.
class CameraTriggerTransitionSystem final : public common::EcsSystem<CameraTriggerTransitionSystem>,
                                            public plat::ecs::IInit,
                                            public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "CameraTriggerTransitionSystem";

    CameraTriggerTransitionSystem(GameState state, const CameraReferenceConfig& config, bool transitionIn);

    common::DataTag CameraTag() const noexcept { return _cameraTag; }

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    common::DataTag _cameraTag{};
    bool _transitionIn = false;
    bool _fired = false;
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
