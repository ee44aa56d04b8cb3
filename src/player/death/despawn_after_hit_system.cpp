/*
 * Turns each DespawnEvent into a box query against the physics world and has the level objects
 * found there despawn themselves. run sizes and places the box from the normalized speed and
 * either the event's Root or, without one, its Position. Despawn then climbs from each collider to
 * its despawn root and calls every BaseLevelData on that root. Until init has run, the mask covers
 * all layers, so the ground is part of the query too.
 */
#include "player/death/despawn_after_hit_system.hpp"

#include <algorithm>
#include <span>
#include <unordered_set>
#include <utility>

#include "level/model/content/base_level_data.hpp"
#include "level/model/pool/despawn_root.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/model/events/despawn_event.hpp"

namespace zarn::tubeway2 {

DespawnAfterHitSystem::DespawnAfterHitSystem(common::Log log) : _log(std::move(log)) {}

void DespawnAfterHitSystem::init(plat::ecs::Systems&) {
    // Without an engine there is nothing to query; the mask is set again on the next start.
    plat::Engine* engine = plat::Engine::try_current();
    const int ground = engine ? engine->layers().name_to_layer("Ground") : -1;
    _despawnMask = ground < 0 ? plat::kAllLayers : ~(plat::LayerMask{1} << ground);
}

void DespawnAfterHitSystem::run(plat::ecs::Systems& systems) {
    // Each event is handled once per pair of level and speed entity, so without either of them
    // nothing is despawned.
    for (const plat::ecs::Entity level : _levels) {
        LevelGenerationComponent& levelGeneration = _levelPool->get(level);
        for (const plat::ecs::Entity e : _speeds) {
            const float n = _speedPool->get(e).Normalized;
            for (const DespawnEvent& event : _shared->Events.All<DespawnEvent>()) {
                if (!event.Root) {
                    // Revive: from the player's position ahead, longer at speed (not clamped).
                    const float ez = (n + 1.0f) * _despawnFromPositionHalfExtents.z;
                    const plat::Vec3 half(_despawnFromPositionHalfExtents.x, _despawnFromPositionHalfExtents.y, ez);
                    // The centre lies one half-depth ahead, so the box starts at the position
                    // itself: at n = 0.5, ez is 1.5 * 15 = 22.5 and the box reaches 45 ahead.
                    Despawn(event.Position + plat::Vec3(0.0f, 0.0f, ez), half, systems, levelGeneration);
                    continue;
                }
                const plat::Collider* collider = event.Root->get_component<plat::Collider>();
                if (!collider) continue;  // nothing to measure the box from
                const float u = std::clamp(n, 0.0f, 1.0f);
                const plat::Vec3 half = _despawnHalfExtentsMin + (_despawnHalfExtentsMax - _despawnHalfExtentsMin) * u;
                const plat::Vec3 min = collider->bounds().min();
                // The box starts at the collider's near lower edge and is centred on x = 0, not on
                // the object. At u = 0.5 the half-depth is 17.5, so it covers 35 from min.z.
                Despawn(plat::Vec3(0.0f, min.y + half.y, min.z + half.z), half, systems, levelGeneration);
            }
        }
    }
}

void DespawnAfterHitSystem::Despawn(const plat::Vec3& center, const plat::Vec3& halfExtents, plat::ecs::Systems&,
                                    LevelGenerationComponent& levelGeneration) {
    plat::PhysicsWorld& physics = plat::PhysicsWorld::of(plat::Engine::current());
    const int count = physics.overlap_box(center, halfExtents, std::span<plat::Collider*>(_results),
                                          plat::quat_identity(), _despawnMask, plat::QueryTriggers::Ignore);
    std::unordered_set<const plat::SceneObject*> handled;
    for (int i = 0; i < count; ++i) {
        plat::SceneObject* root = _results[static_cast<std::size_t>(i)]->scene_object().parent();
        if (!root) continue;  // a collider without a parent is not a level object's
        for (DespawnRoot* marker = root->get_component_in_parent<DespawnRoot>(); marker;) {
            root = &marker->scene_object();
            plat::SceneObject* parent = root->parent();
            marker = marker->UseParentRoot && parent ? parent->get_component<DespawnRoot>() : nullptr;
        }
        // Several colliders of one object climb to the same root; only the first may call Despawn
        // on it.
        if (!handled.insert(root).second) continue;
        for (BaseLevelData* data : root->get_components<BaseLevelData>()) data->Despawn(*_world, levelGeneration);
    }
    _results.fill(nullptr);
}

}  // namespace zarn::tubeway2
