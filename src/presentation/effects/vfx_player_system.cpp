/*
 * Translates gameplay events on the shared bus into effect requests. For each player entity, run
 * reads the coin, board charge and board state events and pushes one FxEvent into that player's
 * buffer for each that counts. With two players, one coin event therefore yields two requests, one
 * per buffer.
 */
#include "presentation/effects/vfx_player_system.hpp"

#include "pickups/model/boards/board_state_change_event.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "presentation/model/configs/fx_config.hpp"

namespace zarn::tubeway2 {

namespace {

template <class Event, class Pred>
void PushPerEvent(const common::event::Events& bus, common::event::EventComponent<FxEvent>& buffer,
                  const FxEventObject* effect, Pred&& counts) {
    // An effect that is null in the config turns its event type off.
    if (!effect) return;
    for (const Event& e : bus.All<Event>())
        if (counts(e)) buffer.Push(FxEvent{effect, false, true});
}

}  // namespace

void VfxPlayerSystem::run(plat::ecs::Systems&) {
    const common::event::Events& bus = _shared->Events;
    for (const plat::ecs::Entity player : _players) {
        FxEvents& buffer = _fxEvents->get(player);
        PushPerEvent<CoinPickedUp>(bus, buffer, _config.CoinVfx, [](const CoinPickedUp&) { return true; });
        PushPerEvent<BoardChargePickupedUp>(bus, buffer, _config.BoardChargeVFX,
                                            [](const BoardChargePickupedUp&) { return true; });
        // Boards deactivated for another reason give no collision effect.
        PushPerEvent<BoardStateChangeEvent>(bus, buffer, _config.BoardCollisionVFX, [](const BoardStateChangeEvent& e) {
            return e.State == BoardState::Deactivated && e.Reason == BoardStateChangeReason::Collision;
        });
    }
}

}  // namespace zarn::tubeway2
