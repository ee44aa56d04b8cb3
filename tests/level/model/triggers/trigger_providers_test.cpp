/*
 * Checks the components that turn scene objects into entity data through Convert, and what happens
 * when that entity goes. A trigger component sends its object back to the pool given at
 * conversion, a trigger entity keeps the packed entity on the collider's side, and a listener is
 * told when its component is removed. The tests convert by hand in a bare world, with no systems
 * running, so the effects come from adding and removing components alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../level_model_harness.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/pool/pool.hpp"
#include "level/model/triggers/entity_destroyed_event_listener.hpp"
#include "level/model/triggers/trigger_component_provider.hpp"
#include "level/model/triggers/trigger_entity_component_provider.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::testing {
namespace {

class TriggerProvidersTest : public ::testing::Test {
protected:
    plat::testing::EngineHarness harness{LevelModelHarnessOptions()};
    plat::ecs::World world;
    // Shared, because the converted TriggerComponent keeps a pointer to the same pool.
    std::shared_ptr<Pool> pool = std::make_shared<Pool>(harness.engine());
};

TEST_F(TriggerProvidersTest, ATriggerComponentReturnsItsObjectToThePoolThatSpawnedTheContent) {
    auto coin = plat::SceneObject::create_detached("Coin");
    auto& provider = coin->add_component<TriggerComponentProvider>();
    // The link names the template itself. In a spawned copy it has to name that copy, or the
    // pickup would send the template back instead of the coin on the track.
    provider.Value().PickupObject = plat::Handle<plat::SceneObject>(*coin);
    plat::SceneObject& spawned = pool->Spawn(*coin);

    const plat::ecs::Entity e = world.new_entity();
    spawned.get_component<TriggerComponentProvider>()->Convert(e, world, pool);
    const TriggerComponent& trigger = world.pool<TriggerComponent>().get(e);
    EXPECT_EQ(trigger.Pool, pool);
    EXPECT_EQ(&trigger.PickupObject.get(), &spawned) << "the template's link points into the copy";

    // Deleting the entity removes its TriggerComponent, and that removal is what returns the coin.
    // The test does not call Despawn itself.
    world.del_entity(e);
    EXPECT_FALSE(spawned.active_self()) << "the coin went back to its pool";
}

TEST_F(TriggerProvidersTest, TheTriggerEntityOfTheColliderNamesTheNewEntityWithItsGeneration) {
    plat::SceneObject& volume = harness.engine().create_object("Volume");
    auto& link = volume.add_component<TriggerEntity>();
    EXPECT_EQ(link.Entity, plat::ecs::PackedEntity{}) << "never converted: the empty entity";
    auto& provider = volume.add_component<TriggerEntityComponentProvider>();
    provider.Value().TriggerEntity = plat::Handle<TriggerEntity>(link);

    // The reused id alone would look like the deleted entity, so the link has to hold the packed
    // form with id and generation.
    world.del_entity(world.new_entity());  // the id comes back with a new generation
    const plat::ecs::Entity e = world.new_entity();
    provider.Convert(e, world, nullptr);
    EXPECT_EQ(link.Entity, world.pack(e));
    EXPECT_EQ(&world.pool<TriggerEntityComponent>().get(e).TriggerEntity.get(), &link);

    // With no TriggerEntity to write to, Convert throws instead of leaving the collider without
    // its entity.
    provider.Value().TriggerEntity.reset();
    EXPECT_THROW(provider.Convert(world.new_entity(), world, nullptr), plat::InvalidOperationException);
}

TEST_F(TriggerProvidersTest, TheListenerNotifiesOncePerConversionWhenItsEntityGoes) {
    plat::SceneObject& mover = harness.engine().create_object("Mover");
    auto& listener = mover.add_component<EntityDestroyedEventListener>();
    std::vector<plat::ecs::Entity> destroyed;
    listener.OnDestroyed.add_listener([&](plat::ecs::Entity e) { destroyed.push_back(e); });

    const plat::ecs::Entity first = world.new_entity();
    world.pool<TriggerComponent>().add(first);  // keeps the entity when the listener's part goes
    listener.Convert(first, world, nullptr);
    world.pool<EntityDestroyedEventComponent>().del(first);
    EXPECT_EQ(destroyed, std::vector<plat::ecs::Entity>{first}) << "removing the component notifies";
    // The listener's component is gone by now, so deleting the entity must not notify a second
    // time.
    world.del_entity(first);
    EXPECT_EQ(destroyed.size(), 1u) << "only once";

    const plat::ecs::Entity second = world.new_entity();
    // The same listener can be converted again for a new entity. This time the entity is deleted
    // directly, which removes the component on the way.
    listener.Convert(second, world, nullptr);
    world.del_entity(second);
    EXPECT_EQ(destroyed, (std::vector<plat::ecs::Entity>{first, second}));
}

TEST_F(TriggerProvidersTest, AGoneListenerIsNotCalled) {
    plat::SceneObject& mover = harness.engine().create_object("Mover");
    auto& listener = mover.add_component<EntityDestroyedEventListener>();
    const plat::ecs::Entity e = world.new_entity();
    listener.Convert(e, world, nullptr);
    // The listener goes before its entity here, the reverse of the order in the test above.
    harness.engine().destroy(mover);
    harness.frame();
    world.del_entity(e);  // must not reach the destroyed listener
    EXPECT_FALSE(world.is_alive(e));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
