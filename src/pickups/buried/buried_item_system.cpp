/*
 * Turns each triggered patch into a set of moving pickups. run takes the patch component off the
 * entity, picks the elements from its weighted list and calls SpawnItem once per unit of each.
 * SpawnItem takes a themed prefab, spawns it from the level's pool, converts it to an entity and
 * gives it a motion towards a random end point. BuriedRevealedItemsUpdate takes over when that
 * motion has finished.
 */
#include "pickups/buried/buried_item_system.hpp"

#include <algorithm>
#include <vector>

#include "bootstrap/model/cleanup_component.hpp"
#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/ecs/ecs_world_extensions.hpp"
#include "level/content/themed_instance.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/pool/pool.hpp"
#include "pickups/model/buried/motion_buried_item_component.hpp"
#include "pickups/model/events/burried_item_picked_up.hpp"
#include "pickups/model/magnet/magnetizable_component.hpp"
#include "pickups/model/motion/motion_component.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/themes/themed_use_component.hpp"
#include "presentation/model/triggered/fire_state_component.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr float LaneWidth = 3.0f;

}  // namespace

void BuriedItemSystem::run(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity e : _dug) {
        const plat::SceneObject* object = _triggers->get(e).PickupObject.try_get();
        // Without a pickup object the items rise from the world origin.
        const plat::Vec3 position = object ? object->transform().position() : plat::Vec3(0.0f);
        common::EcsPoolExtensions::GetOrAdd(world.pool<FireStateComponent>(), e).State = FireState::Fired;

        // Taken off the entity, so that the patch is dug once.
        BuriedItemComponent patch = _patches->get(e);
        _patches->del(e);
        _triggered->del(e);
        if (plat::SceneObject* graphics = patch.Graphics.try_get()) graphics->set_active(false);

        const std::vector<BuriedElement> elements = patch.BuriedPatch.WeightedList().Next();

        _shared->Events.Push(BurriedItemPickedUp{});
        // Counted per patch, even if none of its items can be spawned.
        _shared->Run->StompedTimes += 1;

        for (const BuriedElement& element : elements)
            for (std::int32_t i = 0; i < element.Amount(); ++i) SpawnItem(element.ElementTag(), patch, position);
    }
}

void BuriedItemSystem::SpawnItem(common::DataTag tag, const BuriedItemComponent& patch, const plat::Vec3& position) {
    plat::ecs::World& world = *_world;
    const LevelGenerationComponent& level =
        common::EcsWorldExtensions::FirstComponentOrFallback<LevelGenerationComponent>(world);
    ThemeConfig* theme = level.ThemeConfig.try_get();
    const plat::SceneObject* prefab = theme ? theme->GetReferencedPrefab(tag) : nullptr;
    // A missing theme gives a null prefab, so past this check theme can be used without another
    // test.
    if (!prefab || !level.Pool) {
        LogMissingThemedPrefab(theme, tag);
        return;
    }
    ThemeConfig* lender = theme->SupplierOf(tag);
    plat::SceneObject& item = level.Pool->Spawn(*prefab, nullptr);
    const ConvertToEntity* convert = item.get_component<ConvertToEntity>();
    if (!convert) {
        // Nothing could collect it: it goes straight back, and so does its use.
        level.Pool->Despawn(item);
        lender->DespawnReferencedPrefab(tag);
        return;
    }
    const plat::ecs::Entity e = convert->Convert(world, level.Pool);
    // Released when the entity goes, which is when its copy goes back to the pool.
    ThemedUseComponent& use = world.pool<ThemedUseComponent>().add(e);
    // The lending theme is stored with the tag because the use has to be given back to that theme,
    // which need not be the level's own.
    use.Theme = lender;
    use.Tag = tag;

    plat::GlobalRandom& random = plat::Engine::current().random();
    const float across = random.range(-1.0f, 1.0f);
    const float up = random.range(0.0f, patch.MaxSpawnHeight);
    const float ahead = random.range(patch.MinSpawnDistance, patch.MaxSpawnDistance);
    // Sideways the point is absolute, not relative to the patch: across 0.5 gives x 1.5 wherever
    // the patch lies. Height and distance are added to the patch's position.
    const plat::Vec3 end(across * LaneWidth, position.y + up, position.z + ahead);
    item.transform().set_position(position);
    const plat::Vec3 start = position + patch.StartOffset;

    // Marks the item for BuriedRevealedItemsUpdate, which passes this speed to the magnet's pull.
    world.pool<MotionBuriedItemComponent>().add(e).MagnetizedSpeed = patch.MagnetizeSpeed;
    // Not pullable by the running magnet while it rises.
    common::EcsPoolExtensions::DelIfExists(world.pool<MagnetizableComponent>(), e);
    common::EcsPoolExtensions::GetOrAdd(world.pool<CleanupComponent>(), e);
    MotionComponent& motion = world.pool<MotionComponent>().add(e);
    motion.Duration = patch.SpawnInDuration;
    // Holds a handle, not a reference, since the callback can outlive the object; start and end
    // are copied for the same reason.
    motion.OnUpdate = [transform = plat::Handle<plat::Transform>(item.transform()), start, end](float t) {
        plat::Transform* moved = transform.try_get();
        if (!moved) return;
        // Fast out of the ground, slowing towards the end point.
        const float remaining = std::clamp((1.0f - t) * (1.0f - t), 0.0f, 1.0f);
        // At t 0 the item is at start; at 0.5 remaining is 0.25, so three quarters of the way is
        // done; at 1 it is at end.
        moved->set_position(end + (start - end) * remaining);
    };
}

}  // namespace zarn::tubeway2
