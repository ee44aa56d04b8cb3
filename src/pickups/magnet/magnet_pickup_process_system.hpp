/*
 * Connects touched magnet pickups to the players through a marker component, so starting the
 * magnet is left to whatever consumes that marker. The pickup itself is neither changed nor
 * removed here.
 */
#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/magnet/magnet_activate_component.hpp"
#include "pickups/model/magnet/magnet_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// A forward declaration is enough, as the header only stores the address.
class AudioConfig;

// A touched magnet pickup asks the player's magnet to start, in the same frame, and plays the
// power-up sound.
class MagnetPickupProcessSystem final : public common::EcsSystem<MagnetPickupProcessSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "MagnetPickupProcessSystem";

    // Both references are kept as pointers, so the two objects must outlive the system.
    MagnetPickupProcessSystem(const AudioConfig& audio, SharedData& shared) : _audio(&audio), _sharedData(&shared) {}

    void run(plat::ecs::Systems& systems) override;

private:
    const AudioConfig* _audio;
    SharedData* _sharedData;

    plat::ecs::InjectFilter<plat::ecs::Inc<TriggeredComponent, MagnetComponent>> _touched{this};
    // Players are recognised by their references component, not by a player tag.
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<MagnetActivateComponent> _requests{this};
};

}  // namespace zarn::tubeway2
