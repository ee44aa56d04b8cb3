/*
 * Gives each guard a fresh GuardFollowComponent, whether or not it already has one. This must run
 * before GuardFollowSystem, which reads the component and divides by the TOut set here.
 */
#include "player/guard/guard_follow_initialization_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "player/model/configs/guard_follow_config.hpp"

namespace zarn::tubeway2 {

GuardFollowInitializationSystem::GuardFollowInitializationSystem(const GuardFollowConfig& config) : _config(config) {}

void GuardFollowInitializationSystem::init(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _guards) {
        GuardFollowComponent& follow = common::EcsPoolExtensions::GetOrAdd(*_follow, e);
        follow = GuardFollowComponent{};
        follow.TOut = _config.StepOutTime;
    }
}

}  // namespace zarn::tubeway2
