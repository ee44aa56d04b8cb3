#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"

namespace zarn::tubeway2 {

// Brings the stumble camera in when the player begins to stumble and takes it out when the
// stumble ends (in that order, so both in one frame leave it out).
class PlayerCameraSystem final : public common::EcsSystem<PlayerCameraSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerCameraSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, PlayerAnimationValuesComponent>> _players{this};
    plat::ecs::InjectPool<PlayerAnimationValuesComponent> _values{this};
};

}  // namespace zarn::tubeway2
