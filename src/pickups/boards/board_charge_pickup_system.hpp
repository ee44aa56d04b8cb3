#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/boards/board_charge_pickup_component.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/configs/audio_config.hpp"

namespace zarn::tubeway2 {

// Turns every board-charge pickup touched this frame into board energy and its sound; the trigger
// pipeline removes the pickup.
class BoardChargePickupSystem final : public common::EcsSystem<BoardChargePickupSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "BoardChargePickupSystem";

    explicit BoardChargePickupSystem(const AudioConfig& audio);

    void run(plat::ecs::Systems& systems) override;

private:
    const AudioConfig& _audio;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<BoardChargePickupComponent, TriggerComponent, TriggeredComponent>> _touched{
        this};
    plat::ecs::InjectPool<BoardChargePickupComponent> _pickups{this};
};

}  // namespace zarn::tubeway2
