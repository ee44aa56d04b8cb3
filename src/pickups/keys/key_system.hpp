#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/run_data/run_stats_component.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/configs/audio_config.hpp"

namespace zarn::tubeway2 {

// Credits the keys collected in the frame to the run statistics and plays the key sound.
class KeySystem final : public common::EcsSystem<KeySystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "KeySystem";

    explicit KeySystem(const AudioConfig& audio);

    void run(plat::ecs::Systems& systems) override;

private:
    const AudioConfig* _audio;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<RunStatsComponent>> _stats{this};
    plat::ecs::InjectPool<RunStatsComponent> _statsPool{this};
};

}  // namespace zarn::tubeway2
