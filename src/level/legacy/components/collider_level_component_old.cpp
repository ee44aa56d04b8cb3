/*
 * Drives a collider through the spawn cycle: off at first sight, on once the object has been moved
 * into place, off again at despawn. Remember must run before the first move, since the position it
 * records is the one Despawn restores, so awake, Spawn and Despawn each call it. Spawn does not go
 * on to any children.
 */
#include "level/legacy/components/collider_level_component_old.hpp"

#include "level/legacy/generator/time_limiter.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::runner {

void ColliderLevelComponent_Old::Remember() {
    if (_remembered) return;
    _remembered = true;
    _collider = plat::Handle<plat::Collider>(owner().get_component<plat::Collider>());
    if (plat::Collider* collider = _collider.try_get()) collider->set_enabled(false);
    _originalLocalPosition = transform().local_position();
}

plat::async::Task<> ColliderLevelComponent_Old::Spawn(gamecore::DataContainer& /*data*/, ThemeConfig_Old* /*theme*/,
                                                      plat::Vec3 offset, gamecore::ZarnRandomInstance& /*random*/,
                                                      TimeLimiter& limiter) {
    const plat::Handle<ColliderLevelComponent_Old> self(this);
    Remember();  // an object first woken by this spawn
    co_await limiter.WaitTask();
    if (!self) co_return;
    // Adds to the current position, so a despawn belongs between two spawns; the collider is
    // enabled only after the move.
    transform().set_local_position(transform().local_position() + offset);
    if (plat::Collider* collider = _collider.try_get()) collider->set_enabled(true);
}

plat::async::Task<> ColliderLevelComponent_Old::Despawn(TimeLimiter& limiter) {
    const plat::Handle<ColliderLevelComponent_Old> self(this);
    // Without this, a despawn with no earlier wake or spawn would restore the zero default
    // position.
    Remember();
    co_await BaseLevelComponent_Old::Despawn(limiter);
    if (!self) co_return;
    if (plat::Collider* collider = _collider.try_get()) {
        collider->set_enabled(false);
        transform().set_local_position(_originalLocalPosition);
    }
}

void ColliderLevelComponent_Old::reflect(plat::TypeBuilder<ColliderLevelComponent_Old>& /*t*/) {}

}  // namespace zarn::runner
