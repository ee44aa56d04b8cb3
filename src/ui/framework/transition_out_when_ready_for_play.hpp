#pragma once

#include <memory>
#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "ui/framework/ui_transition.hpp"

namespace zarn::tubeway2 {

// Opens the wipe once per entry into its state, on the first frame by which a player has
// appeared and the level generator has spawned a chunk; both are remembered once seen.
class TransitionOutWhenReadyForPlay final : public common::EcsSystem<TransitionOutWhenReadyForPlay>,
                                            public plat::ecs::IInit,
                                            public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TransitionOutWhenReadyForPlay";

    TransitionOutWhenReadyForPlay(common::Log logger, std::shared_ptr<UITransition> transition);
    explicit TransitionOutWhenReadyForPlay(std::shared_ptr<UITransition> transition)
        : TransitionOutWhenReadyForPlay(common::Log::Null(), std::move(transition)) {}

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    common::Log _logger;
    std::shared_ptr<UITransition> _transition;
    bool _fired = false;
    bool _playerLoaded = false;
    bool _levelGenerated = false;
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelGenerationComponent>> _levels{this};
    plat::ecs::InjectPool<LevelGenerationComponent> _levelPool{this};
};

}  // namespace zarn::tubeway2
