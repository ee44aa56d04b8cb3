#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/input/player_input_component.hpp"
#include "player/model/movement/commands/try_dive.hpp"
#include "player/model/movement/commands/try_jump.hpp"
#include "player/model/movement/commands/try_lane.hpp"
#include "player/model/movement/commands/try_roll.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "player/model/movement/player.hpp"

namespace zarn::tubeway2 {

class InputConfig;
class PlayerMovementConfig;

// Keeps the latest gesture of the frame buffered for its grace period and, every frame it is
// not paused, tries to turn it into a movement command (or a board request, for a tap). A
// gesture that fails its test is tried again until it runs out; the commands step tests again
// when it applies the command.
class PlayerInputSystem final : public common::EcsSystem<PlayerInputSystem>,
                                public plat::ecs::IInit,
                                public plat::ecs::IRun,
                                public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "PlayerInputSystem";

    // A missing config stands for the defaults of a new one.
    PlayerInputSystem(common::Log log, const InputConfig* inputConfig, const PlayerMovementConfig* movementConfig);

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

private:
    float GracePeriodOf(Gesture gesture) const;
    void Process(plat::ecs::Entity player, PlayerInputComponent& input);

    common::Log _log;
    const InputConfig& _inputConfig;
    const PlayerMovementConfig& _movementConfig;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectData<MovementHelper> _movement{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player>, plat::ecs::Exc<PlayerInputComponent>> _withoutInput{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, PlayerInputComponent>> _players{this};
    plat::ecs::InjectPool<PlayerInputComponent> _inputs{this};
    plat::ecs::InjectPool<TryLane> _tryLane{this};
    plat::ecs::InjectPool<TryJump> _tryJump{this};
    plat::ecs::InjectPool<TryRoll> _tryRoll{this};
    plat::ecs::InjectPool<TryDive> _tryDive{this};
};

}  // namespace zarn::tubeway2
