/*
 * Declares a system that acts at initialisation and has no per-update work: the constructor turns
 * a name into an id, and init uses it on each matching entity.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// Sets one trigger on the animator of every player when its group is initialised.
class PlayerAnimatorTriggerOnceSystem final : public common::EcsSystem<PlayerAnimatorTriggerOnceSystem>,
                                              public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "PlayerAnimatorTriggerOnceSystem";

    explicit PlayerAnimatorTriggerOnceSystem(std::string_view trigger);

    void init(plat::ecs::Systems& systems) override;

private:
    // The id is kept instead of the name, so the text passed to the constructor need not outlive
    // that call.
    int _trigger = 0;
    // Asks only for the references component, which holds the animator, and not for any movement
    // state.
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _references{this};
};

}  // namespace zarn::tubeway2
