/*
 * Runs each player's board energy as a state machine: Charging becomes Full at the required
 * energy, a tap turns Full into Draining, and running empty goes back to Charging and deactivates
 * the ride. A death saves the charge and ride states and disables the charge until a revive
 * restores them. The steps of run depend on their order, as each works on the energy and state the
 * earlier ones left.
 */
#include "pickups/boards/player_board_charge_system.hpp"

#include <algorithm>

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/events/activate_board_event.hpp"
#include "pickups/model/events/add_extra_board_event.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "player/model/events/death_event.hpp"
#include "player/model/events/try_activate_board_event.hpp"

namespace zarn::tubeway2 {

PlayerBoardChargeSystem::PlayerBoardChargeSystem(const BoardsConfig& config, const FxConfig& fx)
    : _config(config), _fx(fx) {
    _config.ThrowIfInvalid();
}

void PlayerBoardChargeSystem::init(plat::ecs::Systems&) {
    // A scale not above 0 stands for the built-in charge: 100 energy at a gain of 1.
    const bool scaled = _config.ChargeEnergyScale > 0.0f;
    for (const plat::ecs::Entity e : _players) {
        PlayerBoardChargeComponent& charge = _charges->get(e);
        charge.State = ChargeState::Charging;
        charge.Energy = 0.0f;
        charge.EnergyRequired = scaled ? _config.ChargeEnergyRequired : 100.0f;
        charge.EnergyGainScale = scaled ? _config.ChargeEnergyScale : 1.0f;
        // The drain comes from the config even when the built-in charge replaces the other two
        // values.
        charge.EnergyDrainPerSecond = _config.ChargeEnergyDrainPerSecond;
    }
}

// Fills the energy whatever the state was, even Disabled; the caller then activates the board.
void PlayerBoardChargeSystem::ForceActivateBoard(PlayerBoardChargeComponent& charge) {
    charge.ForceActivated = true;
    charge.State = ChargeState::Full;
    charge.Energy = charge.EnergyRequired;
}

void PlayerBoardChargeSystem::run(plat::ecs::Systems&) {
    const common::event::Events& events = _shared->Events;
    const float dt = _shared->Time.Delta;
    const bool tapForBoard = _shared->Debug && _shared->Debug->TapForBoard;
    // The death event names no player: it is the one player's.
    const bool died = events.All<DeathEvent>().Count() > 0;
    for (const plat::ecs::Entity e : _players) {
        PlayerBoardChargeComponent& charge = _charges->get(e);
        PlayerBoardRideComponent& ride = _rides->get(e);

        // Removing the mark makes this happen once. A Charging board turns Full further down in
        // the same run.
        if (common::EcsPoolExtensions::DelIfExists(*_startWithBoard, e)) {
            charge.Energy = charge.EnergyRequired;
            common::EcsPoolExtensions::GetOrAdd(*_perkTriggers, e)
                .Push(PerkTriggeredEvent{common::DataTags::Perks::Ids_StartWithBoard});
        }
        // The ride ran dry on the previous frame: the extra board refills at once.
        if (charge.State != ChargeState::Disabled && ride.LastState == BoardState::Deactivated &&
            common::EcsPoolExtensions::DelIfExists(*_extraBoards, e)) {
            // Disabled is excluded above because a death deactivates the ride too, and would
            // otherwise use up the extra board.
            _shared->Events.Push(AddExtraBoardEvent{false});
            charge.Energy = charge.EnergyRequired;
        }
        // Overwrites any energy gained while Disabled, and comes before the drain, so a restored
        // Draining board loses energy in this same run.
        if (_reviving->has(e)) {
            charge.State = charge.PreDeathState;
            charge.Energy = charge.PreDeathEnergy;
            ride.State = ride.PreDeathState;
        }
        if (charge.State == ChargeState::Draining) charge.Energy -= charge.EnergyDrainPerSecond * dt;
        for (const BoardChargePickupedUp& gain : events.All<BoardChargePickupedUp>())
            charge.Energy += charge.EnergyGainScale * static_cast<float>(gain.Amount);
        // Clamped once, after both drain and gains: 1 energy with a drain of 2 and a gain of 5
        // leaves 4 and the ride goes on, while without the gain -1 becomes 0 and the ride ends
        // below.
        charge.Energy = std::clamp(charge.Energy, 0.0f, charge.EnergyRequired);
        // Both flags last one frame: they are cleared here, before the taps below can set them.
        charge.WarnNotFull = false;
        charge.ForceActivated = false;

        if (charge.State == ChargeState::Charging && charge.Energy >= charge.EnergyRequired) {
            charge.State = ChargeState::Full;
            PlayBoardBack(e, true);
        }
        if (charge.State == ChargeState::Draining && charge.Energy <= 0.0f) {
            charge.State = ChargeState::Charging;
            ride.State = BoardState::Deactivated;
        }
        if (died) {
            charge.PreDeathEnergy = charge.Energy;
            // Full is saved as Charging with its full energy, so the first run after a revive
            // passes through the Charging check again and replays the board effect.
            charge.PreDeathState = charge.State == ChargeState::Full ? ChargeState::Charging : charge.State;
            ride.PreDeathState = ride.State;
            charge.Energy = 0.0f;
            charge.State = ChargeState::Disabled;
            ride.State = BoardState::Deactivated;
        }
        // The first tap on a Full board makes it Draining, so further taps in the frame do
        // nothing, except with tapForBoard, where each one refills and activates again. Coming
        // after the death step, ordinary taps find the board Disabled.
        for (std::int32_t taps = events.All<TryActivateBoardEvent>().Count(); taps > 0; --taps) {
            if (tapForBoard) {
                ForceActivateBoard(charge);
                Activate(e, charge);
            } else if (charge.State == ChargeState::Charging) {
                charge.WarnNotFull = true;
            } else if (charge.State == ChargeState::Full) {
                Activate(e, charge);
            }
        }
    }
}

void PlayerBoardChargeSystem::Activate(plat::ecs::Entity e, PlayerBoardChargeComponent& charge) {
    // The energy stays as it is: this run's drain step is already past, so draining starts with
    // the next run.
    charge.State = ChargeState::Draining;
    PlayBoardBack(e, false);
    _shared->Events.Push(ActivateBoardEvent{e});
}

void PlayerBoardChargeSystem::PlayBoardBack(plat::ecs::Entity e, bool play) {
    // Without a configured effect nothing is sent.
    if (_fx.BoardBackVFX) _fxEvents->get(e).Push(FxEvent{_fx.BoardBackVFX, false, play});
}

}  // namespace zarn::tubeway2
