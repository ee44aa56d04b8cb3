/*
 * Declares the step that turns touching a fixed-jump element into a forced movement curve. The
 * player entity supplies the touched triggers; the element entity carries the jump's shape, its
 * enabled mark and its fire state.
 */
#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "pickups/model/level/enabled_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/interactions/fixed_jump_element_component.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/triggers/player_triggers_component.hpp"
#include "presentation/model/triggered/fire_state_component.hpp"

namespace zarn::tubeway2 {

struct SharedData;
class AudioConfig;

// Launches the player on the curve of the first enabled fixed-jump element it touches; each
// element fires once.
class PlayerInteractionFixedJumpStep final : public common::EcsSystem<PlayerInteractionFixedJumpStep>,
                                             public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerInteractionFixedJumpStep";
    // Places the step after PlayerTriggersStep, whose component it reads.
    static common::EcsSystemOrdering RunOrder();

    // Neither argument is kept; run works from the injected members alone.
    PlayerInteractionFixedJumpStep(const AudioConfig&, SharedData&) {}

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectData<MovementHelper> _movement{this};
    // Requires the triggers component, so run can get it without a has check.
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, PlayerTriggersComponent>> _players{this};
    plat::ecs::InjectPool<PlayerTriggersComponent> _triggers{this};
    plat::ecs::InjectPool<FixedJumpElementComponent> _elements{this};
    plat::ecs::InjectPool<EnabledComponent> _enabled{this};
    // Missing until an element is first fired or otherwise given one; run adds it on demand.
    plat::ecs::InjectPool<FireStateComponent> _fireStates{this};
};

}  // namespace zarn::tubeway2
