#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// When the game cleans up after a run: deletes the player, whose references destroy its scene
// object and return its attached items.
class PlayerCharacterDestroySystem final : public common::EcsSystem<PlayerCharacterDestroySystem>,
                                           public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "PlayerCharacterDestroySystem";

    void init(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
};

}  // namespace zarn::tubeway2
