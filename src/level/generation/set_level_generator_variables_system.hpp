#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// Copies the player's track z into the generation state. It runs after the generation, so each
// generation step sees the position of the frame before.
class SetLevelGeneratorVariablesSystem final : public common::EcsSystem<SetLevelGeneratorVariablesSystem>,
                                               public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "SetLevelGeneratorVariablesSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _references{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelGenerationComponent>> _levels{this};
    plat::ecs::InjectPool<LevelGenerationComponent> _levelComponents{this};
};

}  // namespace zarn::tubeway2
