/*
 * Each run pushes two events per touched pickup, one with its charge worth and one for the sound,
 * and leaves the entities themselves unchanged.
 */
#include "pickups/boards/board_charge_pickup_system.hpp"

#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

BoardChargePickupSystem::BoardChargePickupSystem(const AudioConfig& audio) : _audio(audio) {}

void BoardChargePickupSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _touched) {
        // PlayerBoardChargeSystem adds up these events, so several pickups in one frame all count.
        _shared->Events.Push(BoardChargePickupedUp{_pickups->get(e).ChargeWorth});
        FxEventObjectHelper::PushAudioEvent(_shared->Events, _audio.PickUpEnergyEventObject, false);
    }
}

}  // namespace zarn::tubeway2
