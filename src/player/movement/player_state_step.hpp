#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/boards/player_board_ride_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/interactions/player_on_tarp_bounce_component.hpp"
#include "player/model/interactions/stompable_component.hpp"
#include "player/model/movement/commands/force_jump.hpp"
#include "player/model/movement/commands/force_roll.hpp"
#include "player/model/movement/commands/force_stomp.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "player/model/movement/player.hpp"
#include "presentation/model/animation/animated_trigger_once_component.hpp"
#include "presentation/model/configs/audio_config.hpp"

namespace zarn::tubeway2 {

class FxEventObject;

// The last fixed step: advances the timers of the movement states and ends those whose time or
// condition has come. A landing dive asks for a roll and a stomp, or on a tarp for a bounce;
// these follow-ups are force commands, applied by the next fixed step.
class PlayerStateStep final : public common::EcsSystem<PlayerStateStep>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerStateStep";
    static common::EcsSystemOrdering RunOrder();

    // The flag is accepted for the wiring's sake and not used.
    PlayerStateStep(const PlayerMovementConfig& config, const AudioConfig& audio, bool playerInvincible);

    void run(plat::ecs::Systems& systems) override;

private:
    void PushSound(const FxEventObject* eventObject);

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player>> _players{this};
    plat::ecs::InjectPool<Rewinding> _rewinding{this};
    plat::ecs::InjectPool<Stumbling> _stumbling{this};
    plat::ecs::InjectPool<Curving> _curving{this};
    plat::ecs::InjectPool<Diving> _diving{this};
    plat::ecs::InjectPool<Jumping> _jumping{this};
    plat::ecs::InjectPool<Rolling> _rolling{this};
    plat::ecs::InjectPool<Stomping> _stomping{this};
    plat::ecs::InjectPool<ForceJump> _forceJump{this};
    plat::ecs::InjectPool<ForceRoll> _forceRoll{this};
    plat::ecs::InjectPool<ForceStomp> _forceStomp{this};
    plat::ecs::InjectPool<PlayerBoardRideComponent> _boardRide{this};
    plat::ecs::InjectPool<PlayerOnTarpBounceComponent> _onTarpBounce{this};
    plat::ecs::InjectPool<StompableComponent> _stompable{this};
    plat::ecs::InjectPool<AnimatedTriggerOnceComponent> _animatedTriggerOnce{this};
    plat::ecs::InjectData<MovementHelper> _movement{this};
    const PlayerMovementConfig* _config;
    const AudioConfig* _audio;
};

}  // namespace zarn::tubeway2
