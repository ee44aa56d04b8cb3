/*
 * Checks how a Pool hands out copies of a template and takes them back. Spawn finds or makes the
 * container of the template, takes an idle copy or makes one, and activates it; Despawn
 * deactivates the copy and queues it under the container again. The later tests cover the ends of
 * these lifetimes: a template torn down, an instance destroyed elsewhere, a pool that goes before
 * or after its engine, and an entity whose PoolComponent gives the object back. Handles are used
 * where an object may be gone, because they can still be tested then.
 */
#include "level/model/pool/pool.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "level/model/pool/pool_component.hpp"
#include "platform/ecs/world.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::tubeway2::testing {
namespace {

class PoolTest : public ::testing::Test {
protected:
    plat::Engine& engine() { return harness.engine(); }
    plat::Transform& Parent(const char* name) { return engine().create_object(name).transform(); }

    // Declared before pool, which is built on its engine and so has to be destroyed first.
    plat::testing::EngineHarness harness;
    // The template is detached from the engine's scenes, so it is not among the four objects that
    // the first test counts.
    std::unique_ptr<plat::SceneObject> coin = plat::SceneObject::create_detached("Coin");
    Pool pool{harness.engine()};
};

// Making the container also makes one copy, and the same Spawn takes that copy instead of making
// another. That is why one instance is active, none is idle and the object count stays at four.
TEST_F(PoolTest, TheFirstSpawnMakesTheContainerWithOneCopyAndHandsThatCopyOut) {
    plat::Transform& track = Parent("Track");
    plat::SceneObject& instance = pool.Spawn(*coin, &track);

    EXPECT_EQ(pool.Root().name(), "POOLS");
    EXPECT_TRUE(engine().scenes().is_persistent(pool.Root()));
    const Pool::PoolContainer* container = pool.FindContainer(*coin);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Parent->name(), "Coin_Pool");
    EXPECT_EQ(container->Parent->parent(), &pool.Root());
    EXPECT_TRUE(container->AvailableInstances.empty()) << "the one copy is the one handed out";
    ASSERT_EQ(container->ActiveInstances.size(), 1u);
    EXPECT_EQ(&container->ActiveInstances.front().get(), &instance);
    EXPECT_TRUE(instance.active_self());
    EXPECT_EQ(instance.transform().parent(), &track);
    EXPECT_EQ(engine().find_objects_of_type<plat::SceneObject>(true).size(), 4u)
        << "POOLS, Coin_Pool, Track and one copy: a template used once is instantiated once";
}

TEST_F(PoolTest, SpawnDespawnSpawnReusesTheSameObjectFirstInFirstOut) {
    plat::SceneObject& first = pool.Spawn(*coin);
    plat::SceneObject& second = pool.Spawn(*coin);
    ASSERT_NE(&first, &second) << "a second concurrent spawn makes a new copy";
    EXPECT_EQ(second.transform().parent(), nullptr) << "no parent: the scene root";

    // The second object goes back first, so the queue reads second, first, and the next two spawns
    // return them in that order.
    ASSERT_TRUE(pool.Despawn(second));
    ASSERT_TRUE(pool.Despawn(first));
    EXPECT_FALSE(first.active_self());
    // A returned object is also moved under its container, away from the parent it was spawned
    // with.
    EXPECT_EQ(first.parent(), &pool.FindContainer(*coin)->Parent.get());

    plat::Transform& track = Parent("Track");
    plat::SceneObject& again = pool.Spawn(*coin, &track);
    EXPECT_EQ(&again, &second) << "the first returned is the first reused";
    EXPECT_TRUE(again.active_self());
    EXPECT_EQ(again.transform().parent(), &track);
    EXPECT_EQ(&pool.Spawn(*coin), &first);
}

TEST_F(PoolTest, EveryInstanceOfAnInactiveTemplateIsHandedOutActive) {
    // A copy takes over the inactive state of its template, so Spawn has to activate what it hands
    // out.
    coin->set_active(false);
    plat::SceneObject& first = pool.Spawn(*coin);
    // The first copy came with the container, while this one is made because the queue is empty.
    // The two ways are separate, and both must end with an active object.
    plat::SceneObject& second = pool.Spawn(*coin);
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.active_self());
    EXPECT_TRUE(second.active_self()) << "a new copy beyond the first too";
}

TEST_F(PoolTest, SpawnKeepsTheWorldPoseAndLeavesPlacingToTheCaller) {
    plat::SceneObject& instance = pool.Spawn(*coin);
    instance.transform().set_position({1.0f, 2.0f, 30.0f});
    pool.Despawn(instance);
    plat::Transform& moved = Parent("Moved");
    // If the local position were kept instead, the instance would end up at z = 100 + 30 = 130
    // under this parent. Keeping the world pose leaves it at 30, where it was before it was
    // returned.
    moved.set_position({0.0f, 0.0f, 100.0f});
    plat::SceneObject& again = pool.Spawn(*coin, &moved);
    EXPECT_FLOAT_EQ(again.transform().position().z, 30.0f);
}

TEST_F(PoolTest, TwoTemplatesWithOneNameGetTwoContainers) {
    // Containers are found by the template object and not by its name, so copies of two templates
    // named alike are not mixed up.
    auto other = plat::SceneObject::create_detached("Coin");
    plat::SceneObject& a = pool.Spawn(*coin);
    plat::SceneObject& b = pool.Spawn(*other);
    const Pool::PoolContainer* ca = pool.FindContainer(*coin);
    const Pool::PoolContainer* cb = pool.FindContainer(*other);
    ASSERT_NE(ca, cb);
    EXPECT_EQ(ca->Parent->name(), cb->Parent->name());
    EXPECT_EQ(&ca->ActiveInstances.front().get(), &a);
    EXPECT_EQ(&cb->ActiveInstances.front().get(), &b);
}

TEST_F(PoolTest, DespawnRefusesForeignObjectsAndToleratesRepeats) {
    plat::SceneObject& stranger = engine().create_object("Stranger");
    EXPECT_FALSE(pool.Despawn(stranger));
    EXPECT_TRUE(stranger.active_self()) << "a refused despawn changes nothing";

    plat::SceneObject& instance = pool.Spawn(*coin);
    EXPECT_TRUE(pool.Despawn(instance));
    // The repeat reports success because the object is where the caller wants it. A second place
    // in the queue would let two later spawns hand out the same object.
    EXPECT_TRUE(pool.Despawn(instance)) << "already returned";
    EXPECT_EQ(pool.FindContainer(*coin)->AvailableInstances.size(), 1u) << "and not queued twice";
}

TEST_F(PoolTest, TearDownDestroysActiveInstancesTooAndForgetsTheirRecords) {
    plat::SceneObject& active = pool.Spawn(*coin, &Parent("Track"));
    plat::SceneObject& back = pool.Spawn(*coin);
    pool.Despawn(back);
    // Taken before the teardown, since the references above must not be used once the objects are
    // destroyed.
    plat::Handle<plat::SceneObject> activeHandle(active), backHandle(back);
    plat::Handle<plat::SceneObject> container(pool.FindContainer(*coin)->Parent);
    ASSERT_EQ(pool.InstanceRecordCount(), 2u);

    pool.TearDown(*coin);
    // The frame lets a destruction that waits for the end of a frame take place before the handles
    // are read.
    harness.frame();
    EXPECT_FALSE(activeHandle) << "an instance still on the track goes too";
    EXPECT_FALSE(backHandle);
    EXPECT_FALSE(container);
    EXPECT_TRUE(pool.Root().alive()) << "the root stays";
    EXPECT_EQ(pool.FindContainer(*coin), nullptr);
    EXPECT_EQ(pool.InstanceRecordCount(), 0u);

    pool.Spawn(*coin);
    ASSERT_NE(pool.FindContainer(*coin), nullptr) << "a later spawn builds a new container";
    pool.TearDown(*coin);
    // The second call finds no container for the template and must simply return.
    pool.TearDown(*coin);  // a template the pool no longer holds
}

// Without an argument TearDown covers the containers of both templates, and their instance records
// go with them.
TEST_F(PoolTest, TearDownOfEveryTemplateEmptiesThePool) {
    auto other = plat::SceneObject::create_detached("Key");
    pool.Spawn(*coin);
    pool.Spawn(*other);
    pool.TearDown();
    EXPECT_EQ(pool.FindContainer(*coin), nullptr);
    EXPECT_EQ(pool.FindContainer(*other), nullptr);
    EXPECT_EQ(pool.InstanceRecordCount(), 0u);
}

TEST_F(PoolTest, AnInstanceDestroyedByOthersIsNotHandedOutAgain) {
    plat::SceneObject& instance = pool.Spawn(*coin);
    pool.Despawn(instance);
    plat::Handle<plat::SceneObject> destroyed(instance);
    // The object is destroyed while it waits in the queue, and no frame runs before the next
    // spawn. Spawn therefore has to notice the dead entry itself and make a new copy.
    engine().destroy(instance);
    plat::SceneObject& fresh = pool.Spawn(*coin);
    // Handles are compared and not addresses, because a new object may be given the memory of the
    // old one.
    EXPECT_NE(plat::Handle<plat::SceneObject>(fresh), destroyed);
    EXPECT_TRUE(fresh.active_self());
}

TEST_F(PoolTest, ThePoolsRootGoesWithThePoolAndInstancesHandedOutStay) {
    plat::Transform& track = Parent("Track");
    // Counted before the loop, so a root left behind by one of the three pools would make the
    // number grow from round to round.
    const std::size_t roots = engine().scenes().persistent_roots().size();
    for (int made = 1; made <= 3; ++made) {
        auto other = std::make_unique<Pool>(engine());
        const plat::Handle<plat::SceneObject> root(other->Root());
        const plat::Handle<plat::SceneObject> back(other->Spawn(*coin));
        // The first copy is still out at this point, so this is a second object. One of them can
        // go back while the other stays on the track.
        const plat::Handle<plat::SceneObject> out(other->Spawn(*coin, &track));
        other->Despawn(*back);
        other.reset();
        harness.frame();
        EXPECT_FALSE(root) << "pool " << made;
        EXPECT_FALSE(back) << "pool " << made << ": an instance back in the pool goes with it";
        EXPECT_TRUE(out) << "pool " << made << ": one handed out stays with whoever holds it";
        EXPECT_EQ(engine().scenes().persistent_roots().size(), roots) << "pool " << made;
    }
}

TEST_F(PoolTest, UnderAGivenRootTheContainersGoWithThePoolAndTheRootStays) {
    plat::SceneObject& manager = engine().create_object("Manager");
    auto other = std::make_unique<Pool>(engine(), manager);
    // Prepare makes the container and its idle copy without handing anything out. The reference
    // points into the pool and must not be used after the reset further down.
    const Pool::PoolContainer& prepared = other->Prepare(*coin);
    EXPECT_EQ(&other->Prepare(*coin), &prepared) << "one container per template";
    EXPECT_EQ(prepared.Parent->parent(), &manager);
    ASSERT_EQ(prepared.AvailableInstances.size(), 1u) << "prepared with its one idle copy";
    const plat::Handle<plat::SceneObject> idle = prepared.AvailableInstances.front();
    EXPECT_EQ(other->FindInstance(*idle), nullptr) << "not handed out yet";

    plat::SceneObject& out = other->Spawn(*coin);
    EXPECT_EQ(&out, &idle.get());
    ASSERT_NE(other->FindInstance(out), nullptr);
    EXPECT_TRUE(other->FindInstance(out)->IsActive);
    EXPECT_EQ(other->FindInstance(out)->Container, &prepared);
    // The prepared copy is out already, so this spawn makes another one.
    const plat::Handle<plat::SceneObject> back(other->Spawn(*coin));
    other->Despawn(*back);
    EXPECT_FALSE(other->FindInstance(*back)->IsActive);

    // Copied out of the container record while the pool still exists, so that it can be tested
    // after the reset.
    const plat::Handle<plat::SceneObject> container = prepared.Parent;
    other.reset();
    harness.frame();
    EXPECT_TRUE(manager.alive()) << "the root was given, not made";
    EXPECT_FALSE(container);
    EXPECT_FALSE(back) << "an instance back in the pool goes with its container";
    EXPECT_TRUE(idle) << "one handed out stays";
}

TEST(PoolLifetime, APoolThatOutlivesItsEngineGoesWithoutReachingForIt) {
    // Declared outside the inner block, so the harness and its engine are destroyed while the pool
    // is still held.
    std::shared_ptr<Pool> pool;
    plat::Handle<plat::SceneObject> root;
    {
        plat::testing::EngineHarness harness;
        pool = std::make_shared<Pool>(harness.engine());
        root = plat::Handle<plat::SceneObject>(pool->Root());
    }
    EXPECT_FALSE(root) << "the engine took the root with it";
    pool.reset();  // the engine is gone: a sanitizer would see a call into it
}

// With a component type as template argument, Spawn returns a pointer to that component of the
// instance instead of the object.
TEST_F(PoolTest, SpawnCanAskForAComponentOfTheInstance) { EXPECT_NE(pool.Spawn<plat::Transform>(*coin), nullptr); }

TEST_F(PoolTest, RemovingAPoolComponentOrDeletingItsEntityReturnsTheObject) {
    // The component takes a shared pointer to its pool, which the pool member of the fixture
    // cannot give.
    auto shared = std::make_shared<Pool>(engine());
    plat::ecs::World world;
    // Makes an entity whose PoolComponent names the object and the pool it has to go back to.
    auto attach = [&](plat::SceneObject& object) {
        const plat::ecs::Entity e = world.new_entity();
        PoolComponent& c = world.pool<PoolComponent>().add(e);
        c.PooledObject = plat::Handle<plat::SceneObject>(object);
        c.Pool = shared;
        return e;
    };
    plat::SceneObject& removed = shared->Spawn(*coin);
    plat::SceneObject& deleted = shared->Spawn(*coin);
    // Removing the component alone and deleting the whole entity must have the same effect, so one
    // object takes each way.
    world.pool<PoolComponent>().del(attach(removed));
    world.del_entity(attach(deleted));
    EXPECT_FALSE(removed.active_self());
    EXPECT_FALSE(deleted.active_self());
    EXPECT_EQ(shared->FindContainer(*coin)->AvailableInstances.size(), 2u);

    // Takes one of the two idle copies, which leaves one. If the destroyed object were queued
    // again, the last check would find two.
    plat::SceneObject& gone = shared->Spawn(*coin);
    const plat::ecs::Entity e = attach(gone);
    engine().destroy(gone);
    harness.frame();
    world.del_entity(e);  // the object was destroyed meanwhile: nothing happens
    EXPECT_EQ(shared->FindContainer(*coin)->AvailableInstances.size(), 1u);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
