#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/run_data/run_stats_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Keeps the shared RunData in step with the run: fresh from the profile when the run starts,
// then the run statistics copied in every frame.
class RunDataSystem final : public common::EcsSystem<RunDataSystem>, public plat::ecs::IInit, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "RunDataSystem";

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<RunStatsComponent>> _stats{this};
    plat::ecs::InjectPool<RunStatsComponent> _statsPool{this};
};

}  // namespace zarn::tubeway2
