#include "pickups/boards/board_charge_pickup_system.hpp"

#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

BoardChargePickupSystem::BoardChargePickupSystem(const AudioConfig& audio) : _audio(audio) {}

void BoardChargePickupSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _touched) {
        _shared->Events.Push(BoardChargePickupedUp{_pickups->get(e).ChargeWorth});
        if (const FxEventObject* sound = _audio.PickUpEnergyEventObject)
            _shared->Events.Push(FxEventObjectHelper::ToAudioEvent(*sound, false));
    }
}

}  // namespace zarn::tubeway2
