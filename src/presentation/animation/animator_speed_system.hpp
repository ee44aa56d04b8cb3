#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/speed.hpp"
#include "presentation/model/animation/animator_component.hpp"

namespace zarn::tubeway2 {

// Sets the playback speed and the float "Speed" of every animator component's animator to its
// curve at the player's normalized forward speed (0 without a player).
class AnimatorSpeedSystem final : public common::EcsSystem<AnimatorSpeedSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "AnimatorSpeedSystem";

    explicit AnimatorSpeedSystem(common::Log log);

    void run(plat::ecs::Systems& systems) override;

private:
    common::Log _log;
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Speed>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<AnimatorComponent>> _animators{this};
    plat::ecs::InjectPool<Speed> _speed{this};
    plat::ecs::InjectPool<AnimatorComponent> _components{this};
};

}  // namespace zarn::tubeway2
