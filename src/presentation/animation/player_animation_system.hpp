#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement/player.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/configs/player_animation_config.hpp"
#include "presentation/model/fx/fx_event.hpp"

namespace plat {
class Animator;
}

namespace zarn::tubeway2 {

class FxEventObject;

// Drives each player's animator from its animation values: speeds, ground contact and moves
// every update, the triggers of what began, the stumble and death with their effects, taps on a
// fully shown board layer and the board's rides. While a death goes on past its first update the
// animator gets nothing. When the run's systems are destroyed, the guard's catch effect stops.
class PlayerAnimationSystem final : public common::EcsSystem<PlayerAnimationSystem>,
                                    public plat::ecs::IRun,
                                    public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "PlayerAnimationSystem";

    PlayerAnimationSystem(const PlayerAnimationConfig& config, const FxConfig& fx);

    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    // Every parameter back to its rest value by kind: triggers reset, floats and ints 0, bools
    // false.
    static void ResetAnimator(plat::Animator& animator);
    // The index of the animator layer "HB Layer": -1 until a player's animator has it, then kept.
    int BoardLayerIndex() const { return _boardLayerIndex; }

private:
    using FxEvents = common::event::EventComponent<FxEvent>;

    void Animate(plat::ecs::Entity e, const PlayerAnimationValuesComponent& values, plat::Animator& animator);
    void Effect(plat::ecs::Entity e, const FxEventObject* effect, bool play);

    const PlayerAnimationConfig& _config;
    const FxConfig& _fx;
    int _boardLayerIndex = -1;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerAnimationValuesComponent, PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, FxEvents>> _effectBuffers{this};
    plat::ecs::InjectPool<PlayerAnimationValuesComponent> _values{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _references{this};
    plat::ecs::InjectPool<FxEvents> _effects{this};
};

}  // namespace zarn::tubeway2
