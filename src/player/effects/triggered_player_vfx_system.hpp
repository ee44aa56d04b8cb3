/*
 * Declares a system that crosses two filters, entities with a fire state and an effect, and
 * players with an FxEvent buffer, so each fired effect reaches each such player.
 */
#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "presentation/model/fx/fx_event.hpp"
#include "presentation/model/triggered/fire_state_component.hpp"
#include "presentation/model/triggered/triggered_player_vfx_component.hpp"

namespace zarn::tubeway2 {

// Plays a level object's effect on the player in the frame the object fires.
class TriggeredPlayerVFXSystem final : public common::EcsSystem<TriggeredPlayerVFXSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TriggeredPlayerVFXSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    using FxEvents = common::event::EventComponent<FxEvent>;

    // Matches on having a FireStateComponent, not on its value, so run checks the state itself and
    // pushes again on each pass that still finds Fired.
    plat::ecs::InjectFilter<plat::ecs::Inc<FireStateComponent, TriggeredPlayerVFXComponent>> _fired{this};
    // A player without the event buffer is not matched and gets no effect.
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, FxEvents>> _players{this};
    plat::ecs::InjectPool<FireStateComponent> _fireStates{this};
    plat::ecs::InjectPool<TriggeredPlayerVFXComponent> _effects{this};
    plat::ecs::InjectPool<FxEvents> _fxEvents{this};
};

}  // namespace zarn::tubeway2
