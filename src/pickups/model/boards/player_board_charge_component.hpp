#pragma once

#include "pickups/model/boards/charge_state.hpp"

namespace zarn::tubeway2 {

// The player's board charge: it fills from pickups and perks and drains while a board is ridden.
struct PlayerBoardChargeComponent {
    ChargeState State = ChargeState::Charging;
    float Energy = 0.0f;  // 0 to EnergyRequired
    // Saved at death (a Full charge as Charging).
    ChargeState PreDeathState = ChargeState::Charging;
    float PreDeathEnergy = 0.0f;
    float EnergyRequired = 0.0f;
    float EnergyDrainPerSecond = 0.0f;
    float EnergyGainScale = 0.0f;
    bool WarnNotFull = false;     // this frame a tap found the charge not full
    bool ForceActivated = false;  // this frame a board was activated without a full charge
};

}  // namespace zarn::tubeway2
