#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/sacks/coin_sack_pickup_component.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/configs/audio_config.hpp"

namespace zarn::tubeway2 {

// Bursts every touched coin sack: counts it, plays its sound and releases its coins from the
// level's pool towards random points around it. The draws come from the engine's global random
// source, so a seeded engine bursts the same way every time.
class CoinSackPickupSystem final : public common::EcsSystem<CoinSackPickupSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "CoinSackPickupSystem";

    explicit CoinSackPickupSystem(const AudioConfig& audio);

    void run(plat::ecs::Systems& systems) override;

private:
    void Release(const CoinSackPickupComponent& sack, const plat::Vec3& position, LevelGenerationComponent& level);

    const AudioConfig* _audio;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CoinSackPickupComponent, TriggerComponent, TriggeredComponent>> _touched{
        this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelGenerationComponent>> _levels{this};
    plat::ecs::InjectPool<CoinSackPickupComponent> _sacks{this};
    plat::ecs::InjectPool<TriggerComponent> _triggers{this};
    plat::ecs::InjectPool<LevelGenerationComponent> _levelPool{this};
};

}  // namespace zarn::tubeway2
