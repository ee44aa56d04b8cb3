/*
 * Turns physics overlaps into enter, stay and exit states for each player. A run first ages the
 * states of the previous one, then Overlap refreshes those still in contact, and Apply turns the
 * result into marks on the trigger entities. The collider cache is flipped once per run, before
 * the players are visited, and is shared by all of them.
 */
#include "player/triggers/player_triggers_step.hpp"

#include <algorithm>
#include <span>

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/log/logs.hpp"
#include "level/model/triggers/trigger_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/movement/player_move_step.hpp"

namespace zarn::tubeway2 {

// Reserving both maps up front means that up to 128 colliders can be added to either without a
// rehash.
PlayerTriggersStep::ColliderEntityCache::ColliderEntityCache() {
    _buffer0.reserve(ColliderEntityCacheSize);
    _buffer1.reserve(ColliderEntityCacheSize);
}

void PlayerTriggersStep::ColliderEntityCache::Wipe() {
    _buffer0.clear();
    _buffer1.clear();
}

// Swapping pointers turns the last run's lookups into _back without moving entries. A collider not
// looked up for one whole run is forgotten at the next flip.
void PlayerTriggersStep::ColliderEntityCache::FlipAndClear() {
    std::swap(_front, _back);
    _front->clear();
}

plat::ecs::PackedEntity PlayerTriggersStep::ColliderEntityCache::LookupEntity(const plat::Collider& collider) {
    const plat::InstanceId key = collider.instance_id();
    plat::ecs::PackedEntity packed;
    if (const auto it = _back->find(key); it != _back->end()) {
        packed = it->second;
    } else if (const TriggerEntity* link = collider.owner().get_component<TriggerEntity>()) {
        packed = link->Entity;
    }
    // Stored even when no TriggerEntity was found, so such a collider is not searched again while
    // contact lasts. Hits from _back are carried over in the same way.
    _front->try_emplace(key, packed);
    return packed;
}

common::EcsSystemOrdering PlayerTriggersStep::RunOrder() {
    // Also registered at home, where there is no move step.
    return {{}, {common::EcsRunAfter::Of<PlayerMoveStep>(false)}};
}

void PlayerTriggersStep::init(plat::ecs::Systems&) { _cache.Wipe(); }

void PlayerTriggersStep::run(plat::ecs::Systems&) {
    _cache.FlipAndClear();
    for (const plat::ecs::Entity e : _players) {
        PlayerTriggersComponent& triggers = _triggers->get(e);
        // The order matters: last run's exits are dropped first, then the remaining entries are
        // presumed exited until Overlap finds them. Reversed, this would empty the list. A trigger
        // touched in runs 1 and 2 reads Entered, Stayed, Exited in run 3, and is gone in run 4.
        triggers.Entities.RemoveAll(TriggerState::Exited);
        triggers.Entities.SetAll(TriggerState::Exited);
        Overlap(_characters->get(e), triggers);
        Apply(triggers);
    }
}

void PlayerTriggersStep::Overlap(const Character& character, PlayerTriggersComponent& triggers) {
    // Without its controller the player touches nothing: every entry reads as exited.
    const plat::CharacterController* controller = character.Controller.try_get();
    if (!controller) return;
    const plat::Vec3 center = controller->transform().position() + controller->center();
    const plat::Vec3 reach(0.0f, controller->height(), 0.0f);
    plat::PhysicsWorld& physics = plat::PhysicsWorld::of(plat::Engine::current());
    const int count =
        physics.overlap_capsule(center + reach, center - reach, controller->radius(),
                                std::span<plat::Collider*>(_results), plat::kAllLayers, plat::QueryTriggers::Collide);
    const plat::ecs::World& world = *_world;
    for (int i = 0; i < count; ++i) {
        const plat::Collider& collider = *_results[static_cast<std::size_t>(i)];
        // Solid colliders are filtered out only here, so they also take up places among the
        // ColliderQueryLimit results.
        if (!collider.is_trigger()) continue;
        const plat::ecs::PackedEntity packed = _cache.LookupEntity(collider);
        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        // When the entity no longer exists, its entry is not refreshed: it stays Exited and is
        // removed in the next run.
        if (!packed.unpack(world, entity)) continue;
        // An object with several colliders in the capsule is listed once; one entered in this
        // step stays Entered, so it still gets its mark.
        if (!triggers.Entities.Has(packed)) triggers.Entities.Set(packed, TriggerState::Entered);
        else if (triggers.Entities.Get(packed) != TriggerState::Entered)
            triggers.Entities.Set(packed, TriggerState::Stayed);
    }
    // Only the first count were written; the rest are null still.
    std::fill_n(_results.begin(), count, nullptr);
}

void PlayerTriggersStep::Apply(const PlayerTriggersComponent& triggers) {
    const plat::ecs::World& world = *_world;
    for (std::int32_t i = 0; i < triggers.Entities.Count(); ++i) {
        const auto& [packed, state] = triggers.Entities.GetIndex(i);
        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        const bool alive = packed.unpack(world, entity);
        // Stayed needs no action. Since the mark is added on entry alone, one removed elsewhere
        // does not come back while contact lasts.
        if (state == TriggerState::Entered) {
            if (alive) common::EcsPoolExtensions::GetOrAdd(*_triggered, entity);
            else common::Logs::Game().Warning("Invalid entity for new trigger");
        } else if (state == TriggerState::Exited && alive) {
            const TriggerEntityComponent* link = _triggerEntities->try_get(entity);
            const TriggerEntity* trigger = link ? link->TriggerEntity.try_get() : nullptr;
            // Without RemoveOnExit the mark outlasts the contact. It may already be gone by now,
            // hence the tolerant delete.
            if (trigger && trigger->RemoveOnExit) common::EcsPoolExtensions::DelIfExists(*_triggered, entity);
        }
    }
}

}  // namespace zarn::tubeway2
