#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/ecs/ecs_system_groups.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Runs the movement pipeline's step group a whole number of times per frame, each run one fixed
// step of Time.DeltaFixed; frame time not yet simulated carries over to the next frame. A frame
// time that is not a finite, non-negative number adds nothing.
class PlayerFixedTimestepSystem final : public common::EcsSystem<PlayerFixedTimestepSystem>,
                                        public plat::ecs::IInit,
                                        public plat::ecs::IRun,
                                        public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "PlayerFixedTimestepSystem";
    // Above this many steps in one frame a warning is logged; up to the cap below they all run.
    static constexpr int StepsWarningThreshold = 120;
    // At most this many steps (10 s) run in one frame; the time beyond is dropped with a warning,
    // so a stalled frame cannot freeze the game in billions of steps.
    static constexpr int MaxStepsPerFrame = 1200;

    // The steps' group comes built (injected and prepared), on the same world and shared data.
    PlayerFixedTimestepSystem(common::Log log, common::EcsGroup steps);

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    // The steps' destroy roles, without clearing the world.
    void destroy(plat::ecs::Systems& systems) override;

    float Accumulator() const { return _accumulator; }

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    common::Log _log;
    common::EcsGroup _steps;
    float _accumulator = 0.0f;
};

}  // namespace zarn::tubeway2
