#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Hands the shared time scale to the engine clock every frame: 0 while paused.
class TimeScaleSystem final : public common::EcsSystem<TimeScaleSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TimeScaleSystem";

    // Needs a running engine.
    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
