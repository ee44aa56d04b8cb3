#include "pickups/magnet/magnet_process_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "pickups/magnet/magnetizable_exntension.hpp"
#include "pickups/model/events/magnet_picked_up.hpp"
#include "platform/engine/scene_object.hpp"
#include "player/model/events/attach_item_event.hpp"

namespace zarn::tubeway2 {

void MagnetProcessSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity player : _players) {
        // Dying freezes the magnet: no countdown, requests wait, pickups hang where they are.
        if (_dying->has(player)) return;

        const MagnetConfigComponent& config = common::EcsPoolExtensions::GetOrFallback(*_configs, player);
        PlayerMagnetComponent& magnet = _magnets->get(player);
        PlayerAnimationValuesComponent& animation = _animationValues->get(player);
        const bool wasActive = magnet.DurationLeft > 0.0f;

        if (magnet.DurationLeft > 0.0f) magnet.DurationLeft -= _shared->Time.Delta;

        for (const plat::ecs::Entity request : _requests) {
            // A running magnet is restarted without a second attach.
            if (magnet.DurationLeft <= 0.0f)
                _shared->Events.Push(AttachItemEvent{config.InHandMagnet, config.AttachPoint, true});
            magnet.DurationLeft = config.ModifiedDuration;
            magnet.Duration = config.ModifiedDuration;
            magnet.Radius = config.Radius;
            magnet.AttachPoint = config.AttachPoint;
            _shared->Events.Push(MagnetPickedUp{});
            _requestPool->del(request);
        }

        if (wasActive && magnet.DurationLeft <= 0.0f)
            _shared->Events.Push(AttachItemEvent{nullptr, magnet.AttachPoint, false});

        if (const plat::Transform* target = _references->get(player).Transform.try_get()) Pull(*target, magnet);

        animation.HoldingItem = magnet.DurationLeft > 0.0f;

        if (_reviving->has(player) && magnet.DurationLeft > 0.0f)
            _shared->Events.Push(AttachItemEvent{config.InHandMagnet, config.AttachPoint, true});
    }
}

void MagnetProcessSystem::Pull(const plat::Transform& target, const PlayerMagnetComponent& magnet) {
    const bool findNew = magnet.DurationLeft > 0.0f;
    for (const plat::ecs::Entity e : _pullables) {
        MagnetizableComponent& pullable = _magnetizables->get(e);
        // Without a running magnet only pickups pulled already move: skip the rest before
        // reaching for their objects.
        if (!findNew && !pullable.Magnetized) continue;
        plat::SceneObject* object = _triggers->get(e).PickupObject.try_get();
        if (!object) continue;
        plat::Transform& self = object->transform();
        if (!MagnetizableExntension::IsMagnetized(pullable, target, self, magnet.Radius, findNew)) continue;
        MagnetizableExntension::Update(pullable, target, self, _shared->Time.Delta);
        if (!MagnetizableExntension::Finished(pullable) || _triggered->has(e)) continue;
        // The frame's pickup systems have run already: the marker makes the next trigger-destroy
        // pass keep the pickup until they have credited it.
        _triggered->add(e);
        common::EcsPoolExtensions::GetOrAdd(*_lateTriggered, e);
        _magnetizables->del(e);
    }
}

}  // namespace zarn::tubeway2
