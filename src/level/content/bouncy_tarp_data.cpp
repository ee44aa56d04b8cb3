/*
 * Gives a tarp its two trigger entities while it is spawned. Spawn places the base content first,
 * checks the authored references, finds one animator under the graphics root and builds an entity
 * for each trigger around it. The packed entity stored in each trigger is the link that Despawn
 * later uses to delete it.
 */
#include "level/content/bouncy_tarp_data.hpp"

#include "core/log/logs.hpp"
#include "level/model/generation_requirements.hpp"
#include "level/model/triggers/trigger_entity_component.hpp"
#include "platform/anim/animator.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/hash.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"
#include "player/model/interactions/tarp_components.hpp"
#include "presentation/model/animation/animated_components.hpp"

namespace zarn::tubeway2 {

namespace {

// Marker is the component type that tells a bounce entity from an interaction entity; everything
// else about the two is built alike, apart from the animation hash.
template <class Marker>
void MakeTarpEntity(plat::ecs::World& world, TriggerEntity& trigger, plat::Animator* animator, std::int32_t hash) {
    const plat::ecs::Entity entity = world.new_entity();
    world.pool<Marker>().add(entity);
    world.pool<AnimatedComponent>().add(entity).Animator = plat::Handle<plat::Animator>(animator);
    world.pool<AnimatedDefaultTriggerComponent>().add(entity).Hash = hash;
    trigger.RemoveOnExit = true;
    // Stored packed rather than as a bare entity, so that Despawn can find out whether it still
    // exists.
    trigger.Entity = world.pack(entity);
    // The link back: from the entity to its trigger, the reverse of the packed entity above.
    world.pool<TriggerEntityComponent>().add(entity).TriggerEntity = plat::Handle<TriggerEntity>(&trigger);
}

void DeleteIfAlive(plat::ecs::World& world, TriggerEntity* trigger) {
    if (!trigger) return;
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
    // Unpacking fails for an entity that is already gone, which keeps the deletion from being done
    // twice.
    if (trigger->Entity.unpack(world, entity)) world.del_entity(entity);
}

}  // namespace

std::int32_t BouncyTarpData::BounceAnimationTrigger() {
    // Hashed once, on the first call, then reused by every tarp.
    static const std::int32_t hash = plat::animator_id("Stomp");
    return hash;
}

std::int32_t BouncyTarpData::RunAnimationTrigger() {
    static const std::int32_t hash = plat::animator_id("Run");
    return hash;
}

void BouncyTarpData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                           LevelGenerationComponent& levelGenerationComponent) {
    BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
    plat::SceneObject* graphics = _graphicsRoot.try_get();
    TriggerEntity* bounce = _bounceTrigger.try_get();
    TriggerEntity* interaction = _interactionTrigger.try_get();
    // All three references are needed before the first entity is made, so a missing one never
    // leaves a tarp with a single trigger entity.
    if (!graphics || !bounce || !interaction)
        throw plat::InvalidOperationException("The bouncy tarp " + owner().name() +
                                              " needs its graphics root and both triggers");
    plat::Animator* animator = graphics->get_component_in_children<plat::Animator>(true);
    // A missing animator is only logged: both entities are still created, with an empty animator
    // handle.
    if (!animator)
        common::Logs::LevelGeneration().Warning("No animator found for bouncy tarp under: " + graphics->name());
    plat::ecs::World& world = GenerationWorldFor(levelGenerationData, *this);
    MakeTarpEntity<TarpBounceComponent>(world, *bounce, animator, BounceAnimationTrigger());
    MakeTarpEntity<TarpInteractionComponent>(world, *interaction, animator, RunAnimationTrigger());
}

void BouncyTarpData::Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) {
    BaseLevelData::Despawn(world, levelGenerationComponent);
    // The base despawn above runs even for a destroyed world; only the entity deletion needs a
    // living one.
    if (world.is_destroyed()) return;
    DeleteIfAlive(world, _interactionTrigger.try_get());
    DeleteIfAlive(world, _bounceTrigger.try_get());
}

void BouncyTarpData::reflect(plat::TypeBuilder<BouncyTarpData>& t) {
    t.field("_graphicsRoot", &BouncyTarpData::_graphicsRoot)
        .field("_bounceTrigger", &BouncyTarpData::_bounceTrigger)
        .field("_interactionTrigger", &BouncyTarpData::_interactionTrigger);
}

}  // namespace zarn::tubeway2
