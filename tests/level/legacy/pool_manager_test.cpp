/*
 * Checks the pool that hands out copies of a prefab and takes them back. Spawning finds or makes
 * the prefab's pool, activates a copy, and notes the spawning actor and, if given, an owner to be
 * told of its return. Despawning puts the copy back under the pool's parent and tells that owner
 * if someone else returned it. The remaining tests cover what happens when owners, copies, pools
 * or the manager itself go away first.
 */
#include "level/legacy/pool/pool_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "legacy_fixture.hpp"
#include "level/legacy/data/data_owner.hpp"
#include "level/legacy/pool/i_reference_pool_objects.hpp"

namespace zarn::gamecore::testing {
namespace {

// An owner of copies that counts how often it was told one went back.
class SpawnOwner final : public plat::Component, public IReferencePoolObjects {
public:
    int told = 0;
    void OnInstanceDespawn(plat::SceneObject& /*instance*/) override { ++told; }
};

// An owner that is no component, so the pool has no engine object by which to follow its lifetime.
// Whoever passes one must keep it alive while its copies are out.
struct PlainOwner final : IReferencePoolObjects {
    int told = 0;
    void OnInstanceDespawn(plat::SceneObject& /*instance*/) override { ++told; }
};

class PoolManagerTest : public LegacyTest {
public:
    // Detached from the scene. Its address is the key of the pool, so it has to outlive the spawns
    // of a test.
    std::unique_ptr<plat::SceneObject> coin = plat::SceneObject::create_detached("Coin");
    std::shared_ptr<Actor> actor = Actor::Create(3);
    // Refers into the actor, so it must be declared after it: members are initialized in order of
    // declaration.
    DataContainer& data = actor->Data();
};
// The group takes the name of the class it tests.
using PoolManager = PoolManagerTest;
using Manager = gamecore::PoolManager;

TEST_F(PoolManager, TheFirstSpawnMakesThePoolWithOneIdleCopyAndHandsItOut) {
    plat::SceneObject& track = Object("Track");
    plat::SceneObject& first = Manager::Spawn(*coin, data, &track.transform());
    Manager* manager = Manager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->owner().name(), "PoolManager");
    const Manager::Pool* pool = manager->FindPool(*coin);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->PoolParent->name(), "Coin_Pool");
    EXPECT_EQ(pool->PoolParent->parent(), &manager->owner());
    EXPECT_TRUE(pool->AvailableInstances().empty()) << "its one copy is the one handed out";
    ASSERT_EQ(pool->ActiveInstances().size(), 1u);
    EXPECT_EQ(&pool->ActiveInstances()[0].get(), &first);
    EXPECT_EQ(first.transform().parent(), &track.transform());
    EXPECT_TRUE(first.active_self());
    // Each copy can be traced back to its prefab; an object from no pool gives null.
    EXPECT_EQ(Manager::GetPrefab(first), coin.get());
    EXPECT_EQ(Manager::GetPrefab(track), nullptr);

    plat::SceneObject& second = Manager::Spawn(*coin, data);
    EXPECT_NE(&second, &first) << "a second spawn before any despawn makes a second copy";
    EXPECT_EQ(pool->ActiveInstances().size(), 2u);
    // Two spawns by actor 3 leave a single entry. The actor's container keeps the link the other
    // way, as a weak pointer to the pool, which does not keep the pool alive.
    EXPECT_EQ(pool->Owners, std::vector<std::int32_t>{3}) << "the spawning actor, once";
    const auto& owned = data.Get<Manager::PoolOwnerData>();
    EXPECT_EQ(owned.OwnerId, 3);
    ASSERT_EQ(owned.Value.size(), 1u);
    EXPECT_EQ(owned.Value[0].lock().get(), pool);

    ASSERT_TRUE(Manager::Despawn(second));
    EXPECT_FALSE(second.active_self());
    // Returning also moves the copy back under the pool's parent, so it no longer depends on the
    // place it was used in.
    EXPECT_EQ(second.parent(), &pool->PoolParent.get());
    EXPECT_EQ(&Manager::Spawn(*coin, data), &second) << "reused";
}

// Being told depends on who returns the copy. With owner A, a return by B or by nobody named
// reaches the owner, while a return by A itself does not, since A already knows.
TEST_F(PoolManager, TheOwnerIsToldWhenSomeoneElseReturnsItsCopyAndOnlyThen) {
    SpawnOwner& a = Object("A").add_component<SpawnOwner>();
    SpawnOwner& b = Object("B").add_component<SpawnOwner>();
    plat::SceneObject& byOther = Manager::Spawn(*coin, data, nullptr, &a);
    EXPECT_TRUE(Manager::Despawn(byOther, &b));
    EXPECT_EQ(a.told, 1);
    EXPECT_EQ(b.told, 0);
    // A second return of an idle copy is harmless and still gives true. False is kept for objects
    // that came from no pool, as in the last check.
    EXPECT_TRUE(Manager::Despawn(byOther, &b)) << "already back";
    EXPECT_EQ(a.told, 1) << "and nobody is told again";

    plat::SceneObject& byItself = Manager::Spawn(*coin, data, nullptr, &a);
    EXPECT_TRUE(Manager::Despawn(byItself, &a));
    EXPECT_EQ(a.told, 1) << "returned by its owner: nobody is told";

    PlainOwner plain;
    plat::SceneObject& byNobody = Manager::Spawn(*coin, data, nullptr, &plain);
    EXPECT_TRUE(Manager::Despawn(byNobody));
    EXPECT_EQ(plain.told, 1) << "an owner that is no engine object is told too";

    EXPECT_FALSE(Manager::Despawn(Object("Stranger"))) << "never came from a pool";
}

TEST_F(PoolManager, AnOwnerThatIsGoneIsNeverTold) {
    SpawnOwner& gone = Object("Gone").add_component<SpawnOwner>();
    plat::SceneObject& copy = Manager::Spawn(*coin, data, nullptr, &gone);
    // The owner goes while its copy is still out, so the pool has to check that the owner is alive
    // before calling it.
    gone.owner().destroy();
    harness.frame();
    EXPECT_TRUE(Manager::Despawn(copy));  // a sanitizer would see a call into the destroyed owner
}

TEST_F(PoolManager, AContainerWithoutAnOwnerFailsAndThePoolStays) {
    // A container made on its own, not through an actor, has no data owner.
    DataContainer orphan;
    try {
        Manager::Spawn(*coin, orphan);
        FAIL() << "spawned without an owner";
    } catch (const plat::ArgumentNullException& e) {
        EXPECT_EQ(e.param_name(), "dataContainer");
        EXPECT_EQ(e.message(), "DataOwner is null (Parameter 'dataContainer')");
    }
    const Manager::Pool* pool = Manager::Instance()->FindPool(*coin);
    ASSERT_NE(pool, nullptr) << "the pool made on the way stays";
    // The owner is looked up after the pool was made, so the failure leaves the first copy idle
    // there. No owner and no instance record may be noted for a spawn that did not happen.
    EXPECT_EQ(pool->AvailableInstances().size(), 1u);
    EXPECT_TRUE(pool->Owners.empty());
    EXPECT_EQ(Manager::Instance()->InstanceRecordCount(), 0u);
}

TEST_F(PoolManager, TearDownDestroysEveryCopyAndThePoolAndForgetsThem) {
    // One copy stays out and one goes back, because the tear-down has to destroy both kinds.
    // Handles are used since they turn false when their object is destroyed, where a reference
    // would dangle.
    const plat::Handle<plat::SceneObject> out(Manager::Spawn(*coin, data));
    const plat::Handle<plat::SceneObject> back(Manager::Spawn(*coin, data));
    Manager::Despawn(*back);
    Manager& manager = *Manager::Instance();
    const plat::Handle<plat::SceneObject> parent = manager.FindPool(*coin)->PoolParent;
    const std::weak_ptr<const Manager::Pool> owned = data.Get<Manager::PoolOwnerData>().Value[0];
    EXPECT_EQ(manager.InstanceRecordCount(), 2u);

    manager.TearDown(*coin);
    EXPECT_EQ(manager.FindPool(*coin), nullptr);
    EXPECT_EQ(manager.InstanceRecordCount(), 0u) << "no records of destroyed copies";
    EXPECT_TRUE(owned.expired()) << "nor a pool for the owners' lists";
    // The records are gone at once, while the objects are checked after a frame, when their
    // destruction has taken effect.
    harness.frame();
    EXPECT_FALSE(out);
    EXPECT_FALSE(back);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(Manager::Despawn(Object("Later")));

    // The prefab itself is untouched, so the next spawn simply starts a new pool.
    plat::SceneObject& fresh = Manager::Spawn(*coin, data);
    EXPECT_EQ(manager.FindPool(*coin)->AvailableInstances().size(), 0u) << "a new pool from scratch";
    EXPECT_TRUE(fresh.active_self());
}

TEST_F(PoolManager, CopiesOrTheManagerDestroyedWhileReferencedAreNotReached) {
    plat::SceneObject& copy = Manager::Spawn(*coin, data);
    // Keeps the identity of the copy beyond its destruction, for the comparison after the next
    // spawn.
    const plat::Handle<plat::SceneObject> destroyed(copy);
    Manager::Despawn(copy);
    copy.destroy();  // by someone else, while the pool holds it
    harness.frame();
    plat::SceneObject& next = Manager::Spawn(*coin, data);
    EXPECT_NE(plat::Handle<plat::SceneObject>(next), destroyed) << "a destroyed copy is never handed out";

    const plat::Handle<plat::SceneObject> held(next);
    const plat::Handle<Manager> first(Manager::Instance());
    // This copy was handed out, not idle, and still goes down with the manager.
    first->owner().destroy();
    harness.frame();
    EXPECT_FALSE(held) << "the manager's tear-down took its copies";
    Manager* second = Manager::Instance();
    ASSERT_NE(second, nullptr) << "a destroyed manager counts as not cached";
    EXPECT_NE(plat::Handle<Manager>(second), first);
    EXPECT_EQ(second->FindPool(*coin), nullptr);
    EXPECT_TRUE(Manager::Spawn(*coin, data).active_self());
}

TEST_F(PoolManager, InstanceFindsTheSceneOneAndGivesNoneOnceQuitting) {
    // A manager already in the scene is taken over; otherwise two of them would keep separate
    // pools for the same prefab.
    Manager& placed = Object("Placed").add_component<Manager>();
    EXPECT_EQ(Manager::Instance(), &placed);
    engine().application().quit();
    harness.frame();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_FALSE(Manager::Despawn(Object("Any")));
    // Spawn returns a reference and so cannot answer with null like Instance or with false like
    // Despawn; while quitting it throws.
    EXPECT_THROW(Manager::Spawn(*coin, data), plat::InvalidOperationException);
}

}  // namespace
}  // namespace zarn::gamecore::testing
