/*
 * Runs the push-event system and the destroy system together over a small ECS world and checks
 * what becomes of triggered entities. A test builds an entity by hand or converts a scene object
 * into one, marks it through Trigger and runs the systems. The results are read from the world,
 * from the pool and from the events in the shared data. Each systems.run() stands for one frame,
 * so a mark added between two runs is acted on by the later one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/conversion/mono_event_provider.hpp"
#include "level/model/pool/pool.hpp"
#include "level/model/register_types.hpp"
#include "level/model/triggers/destroy_trigger_component_provider.hpp"
#include "level/model/triggers/trigger_component_provider.hpp"
#include "level/model/triggers/trigger_entity_component_provider.hpp"
#include "level/triggers/push_event_trigger_system.hpp"
#include "level/triggers/trigger_destroy_system.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::tubeway2::testing {
namespace {

struct CameraSwitched : IPushEvent {
    int Camera = 0;
    // *this has the concrete type here, so the event is stored as CameraSwitched, the type by
    // which Pushed() and the test look it up.
    void Push(SharedData& shared) const override { shared.Events.Push(*this); }
};
class CameraSwitchTrigger final : public MonoEventProvider<CameraSwitched> {};

plat::testing::HarnessOptions Options() {
    plat::testing::HarnessOptions options;
    options.register_types = [](plat::TypeRegistry& r) { level_model::register_types(r); };
    return options;
}

// The early systems of a frame that act on triggered entities, in their wiring order.
class TriggerSystemsTest : public ::testing::Test {
protected:
    TriggerSystemsTest() {
        // Pushing comes ahead of deletion, so an entity that is deleted in a frame is still alive
        // when this system runs in that frame.
        systems.add(std::make_shared<PushEventTriggerSystem>());
        systems.add(std::make_shared<TriggerDestroySystem>());
        systems.inject();
        systems.init();
    }

    // What the player's trigger step does while the capsule overlaps the volume.
    void Trigger(plat::ecs::Entity e) {
        // The mark can still be there from an earlier frame, so it is added only when absent; the
        // camera test calls this five times on one entity.
        if (!world.pool<TriggeredComponent>().has(e)) world.pool<TriggeredComponent>().add(e);
    }
    int Pushed() const { return shared.Events.All<CameraSwitched>().Count(); }

    // Members are built in this order: systems takes the world and the shared data, and pool takes
    // the harness's engine, so those must be declared first. Destruction runs in reverse, so the
    // pool and the systems go before what they were given.
    plat::testing::EngineHarness harness{Options()};
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
    std::shared_ptr<Pool> pool = std::make_shared<Pool>(harness.engine());
};

TEST_F(TriggerSystemsTest, ATriggeredCoinIsDeletedNextFrameAndItsObjectGoesBackToThePool) {
    auto coin = plat::SceneObject::create_detached("Coin");
    auto& convert = coin->add_component<ConvertToEntity>();
    plat::SceneObject& collider = coin->create_child("Collider");
    auto& link = collider.add_component<TriggerEntity>();
    // The handle is set on the source coin and names the source's collider. The spawned copy needs
    // it to name its own collider, which the assertion on spawnedLink checks.
    coin->add_component<TriggerEntityComponentProvider>().Value().TriggerEntity = plat::Handle<TriggerEntity>(link);
    coin->add_component<TriggerComponentProvider>().Value().PickupObject = plat::Handle<plat::SceneObject>(*coin);
    coin->add_component<DestroyTriggerComponentProvider>();
    // Called after the last provider is attached and before Spawn, because the copy is converted
    // below without a LoadComponents call of its own.
    convert.LoadComponents(false);

    plat::SceneObject& spawned = pool->Spawn(*coin);
    const plat::ecs::Entity e = spawned.get_component<ConvertToEntity>()->Convert(world, pool);
    const TriggerEntity& spawnedLink = *spawned.transform().child(0).owner().get_component<TriggerEntity>();
    ASSERT_EQ(spawnedLink.Entity, world.pack(e)) << "the copy's collider names the entity";

    systems.run();
    EXPECT_TRUE(world.is_alive(e)) << "not triggered yet";
    Trigger(e);  // the coin systems act on it during this frame
    systems.run();
    EXPECT_FALSE(world.is_alive(e));
    EXPECT_FALSE(spawned.active_self());
    EXPECT_EQ(pool->FindContainer(*coin)->AvailableInstances.size(), 1u) << "the coin is back in its pool";
}

TEST_F(TriggerSystemsTest, ATriggeredEntityWithoutTheDestroyMarkStays) {
    const plat::ecs::Entity e = world.new_entity();
    world.pool<TriggerComponent>().add(e);
    Trigger(e);
    systems.run();
    EXPECT_TRUE(world.is_alive(e));
}

TEST_F(TriggerSystemsTest, AnEntityTriggeredLateInTheFrameIsKeptForOneMoreFrameThenDeleted) {
    plat::SceneObject& object = harness.engine().create_object("PulledCoin");
    const plat::ecs::Entity e = world.new_entity();
    TriggerComponent& trigger = world.pool<TriggerComponent>().add(e);
    trigger.PickupObject = plat::Handle<plat::SceneObject>(object);
    trigger.Pool = pool;
    world.pool<DestroyTriggerComponent>().add(e);
    // What the magnet's pull does after the frame's pickup systems ran.
    Trigger(e);
    // The late mark buys the entity one run: the first run removes this mark and leaves
    // TriggeredComponent, and the second finds no late mark and deletes the entity.
    world.pool<LateTriggeredComponent>().add(e);

    systems.run();
    ASSERT_TRUE(world.is_alive(e)) << "the pickup systems of this frame still have to credit it";
    EXPECT_TRUE(world.pool<TriggeredComponent>().has(e));
    EXPECT_FALSE(world.pool<LateTriggeredComponent>().has(e)) << "kept once only";
    systems.run();
    EXPECT_FALSE(world.is_alive(e));
}

TEST_F(TriggerSystemsTest, DeletingAPickupWhoseObjectIsGoneDoesNothingMore) {
    plat::SceneObject& object = harness.engine().create_object("Pickup");
    const plat::ecs::Entity e = world.new_entity();
    TriggerComponent& trigger = world.pool<TriggerComponent>().add(e);
    trigger.PickupObject = plat::Handle<plat::SceneObject>(object);
    trigger.Pool = pool;
    world.pool<DestroyTriggerComponent>().add(e);
    harness.engine().destroy(object);
    // The frame lets the engine finish the destruction, so PickupObject no longer leads to an
    // object by the time the entity is deleted.
    harness.frame();
    Trigger(e);
    systems.run();
    EXPECT_FALSE(world.is_alive(e));
}

TEST_F(TriggerSystemsTest, AnEventIsPushedOnceHoweverLongThePlayerStaysInTheVolume) {
    plat::SceneObject& volume = harness.engine().create_object("CameraVolume");
    auto& link = volume.add_component<TriggerEntity>();
    auto& convert = volume.add_component<ConvertToEntity>();
    volume.add_component<TriggerEntityComponentProvider>().Value().TriggerEntity = plat::Handle<TriggerEntity>(link);
    auto& trigger = volume.add_component<CameraSwitchTrigger>();
    trigger.Value().Camera = 3;
    convert.LoadComponents(false);
    // No pool is passed: the volume was created directly and not spawned from one.
    const plat::ecs::Entity e = convert.Convert(world, nullptr);
    trigger.Value().Camera = 4;  // the entity's event is a copy

    systems.run();
    EXPECT_EQ(Pushed(), 0) << "not entered yet";
    // The player is reported inside the volume in all five frames, yet one event is expected, so
    // the first push has to disarm the entity.
    for (int frame = 0; frame < 5; ++frame) {
        Trigger(e);
        systems.run();
    }
    ASSERT_EQ(Pushed(), 1);
    EXPECT_EQ(shared.Events.Last<CameraSwitched>().second.Camera, 3);
    EXPECT_TRUE(world.is_alive(e));

    // A new conversion arms it again.
    trigger.Convert(e, world, nullptr);
    // No Trigger call comes before this run: the mark from the loop is still on the entity, so the
    // newly armed event goes out at once.
    systems.run();
    EXPECT_EQ(Pushed(), 2);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
