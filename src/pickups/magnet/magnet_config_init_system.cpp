/*
 * Start-up copies the fixed settings into a component on each player, and every later pass derives
 * ModifiedDuration from them.
 */
#include "pickups/magnet/magnet_config_init_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "platform/assets/builtin_assets.hpp"

namespace zarn::tubeway2 {

void MagnetConfigInitSystem::init(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) {
        MagnetConfigComponent& config = common::EcsPoolExtensions::GetOrAdd(*_configs, e);
        config.AttachPoint = _config->AttachPoint;
        config.Duration = _config->Duration;
        // Without a configured magnet object the component holds null.
        config.InHandMagnet = _config->InHandMagnet ? _config->InHandMagnet->root() : nullptr;
        config.Radius = _config->Radius;
    }
}

void MagnetConfigInitSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _configured) {
        MagnetConfigComponent& config = _configs->get(e);
        // Starts again from the unmodified Duration, so perks do not pile up from frame to frame.
        float duration = config.Duration;
        if (const MagnetModifierComponent* modifier = _modifiers->try_get(e)) duration += modifier->DurationIncrease;
        // Doubling comes after the increase: 10 seconds plus 2 gives 24, not 22.
        if (_doublers->has(e)) duration += duration;
        config.ModifiedDuration = duration;
    }
}

}  // namespace zarn::tubeway2
