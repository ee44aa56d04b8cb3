/*
 * Checks the two lists that move objects over time and the pickup flow built on them. MagnetData
 * pulls transforms to a target, and CustomMotionData hands a progress value to a callback.
 * Magnetizing takes affectors within a shape off their active list and starts pulls for them; a
 * pull that arrives records the coin for pickup and returns it to its pool. Time passes only
 * through the update calls or the frames a test runs, so the positions can be calculated exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/affectors/magnetizable_affector.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/pickups/pickup_to_process.hpp"
#include "level/legacy/runner/runner_data.hpp"
#include "level/legacy/runner/runner_effects.hpp"
#include "level/legacy/support/runner_support.hpp"
#include "platform/physics/box_collider.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;

class MagnetsAndMotions : public gamecore::testing::LegacyTest {
public:
    plat::Transform& At(const std::string& name, const Vec3& position) {
        plat::SceneObject& o = Object(name);
        o.transform().set_position(position);
        return o.transform();
    }

    // The id 7 is repeated as the _actor tag of the affectors below, which ties their pickups to
    // this actor's data.
    std::shared_ptr<gamecore::Actor> player = gamecore::Actor::Create(7);
    plat::Transform& target = At("Target", Vec3(0.0f));
    MagnetData magnet;
    CustomMotionData motions;
};

// A pull lasts the distance divided by the speed, here 10 / 10 = 1 s, after its delay. The
// position runs from the start point to the target by the square of the progress.
TEST_F(MagnetsAndMotions, APullWaitsItsDelayThenEasesInAndArrives) {
    plat::Transform& coin = At("Coin", Vec3(0, 0, 10));
    int arrived = 0;
    magnet.Add(coin, target, 10.0f, 0.5f, [&](plat::Transform& t) {
        EXPECT_EQ(&t, &coin);
        ++arrived;
    });
    plat::Transform& other = At("Other", Vec3(0, 0, 20));
    // The second pull for the same coin is ignored whole: the first target, speed, delay and
    // callback stay in force.
    magnet.Add(coin, other, 1.0f, 0.0f);
    ASSERT_EQ(magnet.Entries().size(), 1u) << "an object being pulled is not added again";

    magnet.Update(0.25f);
    magnet.Update(0.25f);
    EXPECT_FLOAT_EQ(coin.position().z, 10.0f) << "still waiting its 0.5 s";
    // The first quarter of the pull: 0.25 squared is 0.0625, so the coin has moved 0.625 and
    // stands at 9.375.
    magnet.Update(0.25f);
    EXPECT_FLOAT_EQ(coin.position().z, 10.0f - 10.0f * 0.0625f) << "duration 1 s, eased by the square";
    // The target moves while the pull runs. The start stays at 10 and the duration at 1 s, so
    // halfway the coin is at 10 - 8 * 0.25 = 8.
    target.set_position(Vec3(0, 0, 2));
    magnet.Update(0.25f);
    EXPECT_FLOAT_EQ(coin.position().z, 10.0f + (2.0f - 10.0f) * 0.25f) << "toward the target where it is now";
    magnet.Update(0.25f);
    EXPECT_EQ(arrived, 0);
    magnet.Update(0.25f);
    EXPECT_EQ(arrived, 1) << "progress 1 after 1 s of pull";
    EXPECT_FLOAT_EQ(coin.position().z, 2.0f);
    EXPECT_TRUE(magnet.Entries().empty());
    EXPECT_FALSE(magnet.IsPulled(coin));
}

// With no distance the duration is 0. A paused update would then have 0 / 0 as its progress, so
// such a pull has to count as complete without relying on the division.
TEST_F(MagnetsAndMotions, APullOfNoLengthCompletesAtItsFirstUpdateEvenPaused) {
    for (const float dt : {0.25f, 0.0f}) {
        SCOPED_TRACE(dt);
        plat::Transform& coin = At("Coin", target.position());
        int arrived = 0;
        magnet.Add(coin, target, 22.5f, 0.0f, [&](plat::Transform&) { ++arrived; });
        magnet.Update(dt);
        EXPECT_EQ(arrived, 1);
        EXPECT_TRUE(magnet.Entries().empty());
    }
}

TEST_F(MagnetsAndMotions, AMagnetizedCoinArrivingActiveIsCollectedAndReturnsToItsPool) {
    // A pooled coin: the affector at its root, its collider on a child.
    auto prefab = plat::SceneObject::create_detached("Coin");
    prefab->add_component<MagnetizableAffector>()._actor = gamecore::DataTag_Old(7);
    prefab->create_child("Body").add_component<plat::BoxCollider>();
    gamecore::DataContainer& data = player->Data();
    // Three copies at distances 2, 50 and 3 from the target. Spawning puts each one's affector on
    // the active list.
    plat::SceneObject& near = gamecore::PoolManager::Spawn(*prefab, data);
    near.transform().set_position(Vec3(0, 0, 2));
    plat::SceneObject& far = gamecore::PoolManager::Spawn(*prefab, data);
    far.transform().set_position(Vec3(0, 0, 50));
    plat::SceneObject& early = gamecore::PoolManager::Spawn(*prefab, data);
    early.transform().set_position(Vec3(0, 0, 3));
    ASSERT_EQ(MagnetizableAffector::Active().size(), 3u);

    SphereMagnetShape shape;
    // A radius of 5 reaches the copies at 2 and 3 but not the one at 50.
    shape._radius = 5.0f;
    MagnetizableAffector::Magnetize(magnet, target, shape, 22.5f);
    EXPECT_EQ(magnet.Entries().size(), 2u);
    EXPECT_EQ(MagnetizableAffector::Active().size(), 1u) << "the pulled ones leave the active list";

    gamecore::PoolManager::Despawn(early);  // despawned while pulled: still completes, not collected
    // One second in ten steps, far more than the 3 / 22.5 = 0.13 s that the longer pull needs.
    for (int i = 0; i < 10; ++i) magnet.Update(0.1f);
    EXPECT_TRUE(magnet.Entries().empty());
    const PickupToProcess& pickups = data.Get<PickupToProcessData>().Value;
    // Both pulls completed, but only the copy that was still active on arrival is counted.
    ASSERT_EQ(pickups.PickupCount, 1);
    // The recorded object is the one that carries the collider, the child Body, and not the coin's
    // root.
    EXPECT_EQ(pickups.PickupObjects[0].try_get(),
              near.transform().find("Body") ? &near.transform().find("Body")->owner() : nullptr);
    EXPECT_FALSE(near.active_self()) << "back in its pool";
    EXPECT_TRUE(far.active_self());
}

TEST_F(MagnetsAndMotions, AMotionPassesUnclampedProgressAndCompletesOnce) {
    plat::Transform& box = At("Box", Vec3(0.0f));
    std::vector<float> progress;
    int completed = 0;
    motions.Add(
        box, [&](plat::Transform&, float t) { progress.push_back(t); }, 1.0f, [&](plat::Transform&) { ++completed; });
    // Steps of 0.4 s give 0.4, 0.8 and 1.2 for a duration of 1 s. The third completes the motion,
    // so the fourth update finds nothing to call.
    for (int i = 0; i < 4; ++i) motions.Update(0.4f);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_FLOAT_EQ(progress[0], 0.4f);
    EXPECT_FLOAT_EQ(progress[2], 1.2f) << "the last progress may exceed 1";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(motions.Count(), 0u);

    std::vector<std::string> order;
    // None of these is updated, so they are still running at the tear-down. The last callback is
    // the one for that case; it is called in the order of adding, and the list is empty
    // afterwards.
    for (const char* name : {"A", "B", "C"})
        motions.Add(
            At(name, Vec3(0.0f)), [](plat::Transform&, float) {}, 5.0f, {},
            [&](plat::Transform& t) { order.push_back(t.owner().name()); });
    motions.TearDown();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(motions.Count(), 0u);
}

TEST_F(MagnetsAndMotions, ObjectsDestroyedWhilePulledOrMovedAreDropped) {
    auto prefab = plat::SceneObject::create_detached("Coin");
    // One object comes from a pool and the other does not, so both kinds of destroyed object are
    // met.
    plat::Transform& pulled = gamecore::PoolManager::Spawn(*prefab, player->Data()).transform();
    pulled.set_position(Vec3(0, 0, 10));
    plat::Transform& moved = At("Moved", Vec3(0, 0, 10));
    int calls = 0;
    // All the callbacks raise the same counter, so a single call for a destroyed object is enough
    // to fail the test.
    magnet.Add(pulled, target, 10.0f, 0.0f, [&](plat::Transform&) { ++calls; });
    motions.Add(
        moved, [&](plat::Transform&, float) { ++calls; }, 1.0f, [&](plat::Transform&) { ++calls; },
        [&](plat::Transform&) { ++calls; });
    pulled.owner().destroy();
    moved.owner().destroy();
    // A frame passes after the destroy calls, so the objects are gone by the time of the updates.
    harness.frame(gamecore::testing::kStep);
    magnet.Update(0.5f);
    motions.Update(0.5f);
    EXPECT_TRUE(magnet.Entries().empty());
    EXPECT_EQ(motions.Count(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(MagnetsAndMotions, ProcessMagnetEffectPullsWithEachMagnetizerOfTheActor) {
    plat::SceneObject& self = player->Data().Get<gamecore::SceneObjectData>().Value.get();
    self.transform().set_position(Vec3(0, 0, 0));
    auto prefab = plat::SceneObject::create_detached("Coin");
    prefab->add_component<MagnetizableAffector>()._actor = gamecore::DataTag_Old(7);
    prefab->add_component<plat::BoxCollider>();
    plat::SceneObject& coin = gamecore::PoolManager::Spawn(*prefab, player->Data());
    coin.transform().set_position(Vec3(0, 0, 3));

    auto& add = Object("Add").add_component<AddSphereMagnetizerEffect>();
    // Tag 40 is where the magnetizer is stored; the other two tags are the player's own id.
    add._magnetTag = gamecore::DataTag_Old(7);
    add._magnetizerTag = gamecore::DataTag_Old(40);
    add._ownerTag = gamecore::DataTag_Old(7);
    add._shape._radius = 4.0f;
    // The radius of 4 covers the coin at distance 3.
    add.Apply(player->Data(), 0.0f);
    add._shape._radius = 100.0f;
    add.Apply(player->Data(), 0.0f);  // the tag is present: ignored

    auto& process = Object("Process").add_component<ProcessMagnetEffect>();
    // Apply is passed 0, so the time for the pull comes from the frames. That is why a frame of
    // 0.1 s runs before each call.
    harness.frame(0.1f);
    process.Apply(player->Data(), 0.0f);
    // This list lives in the player's data container and is separate from the fixture's own
    // magnet.
    EXPECT_EQ(player->Data().Get<MagnetData>().Entries().size(), 1u);
    for (int i = 0; i < 5; ++i) {
        harness.frame(0.1f);
        process.Apply(player->Data(), 0.0f);
    }
    EXPECT_EQ(player->Data().Get<PickupToProcessData>().Value.PickupCount, 1);
}

}  // namespace
}  // namespace zarn::runner::testing
