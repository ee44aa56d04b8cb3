/*
 * Carries a player's ground contact over to the camera side once per run, by copying one flag
 * between two components of the same entity. The system keeps no state of its own.
 */
#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/player.hpp"
#include "presentation/model/camera/camera_target_component.hpp"

namespace zarn::tubeway2 {

// The cameras follow the player's ground contact.
class CameraSetValuesFromPlayerSystem final : public common::EcsSystem<CameraSetValuesFromPlayerSystem>,
                                              public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "CameraSetValuesFromPlayerSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    // An entity needs all three components to match, so both pool lookups in run find theirs.
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Character, CameraTargetComponent>> _players{this};
    plat::ecs::InjectPool<Character> _characters{this};
    plat::ecs::InjectPool<CameraTargetComponent> _targets{this};
};

}  // namespace zarn::tubeway2
