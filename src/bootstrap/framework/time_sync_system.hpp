#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Copies the engine's frame clock into the shared time record each frame. Paused, Scale and
// DeltaFixed are not its business.
class TimeSyncSystem final : public common::EcsSystem<TimeSyncSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TimeSyncSystem";

    // Needs a running engine (InvalidOperationException without one).
    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
