#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/run_data/run_stats_component.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/configs/audio_config.hpp"

namespace zarn::tubeway2 {

// Plays the coin sound of every coin collected in the frame, grounded or not like the coin.
// The coins themselves are credited by the score.
class CoinSystem final : public common::EcsSystem<CoinSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "CoinSystem";

    explicit CoinSystem(const AudioConfig& audio);

    void run(plat::ecs::Systems& systems) override;

private:
    const AudioConfig* _audio;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<RunStatsComponent>> _stats{this};
};

}  // namespace zarn::tubeway2
