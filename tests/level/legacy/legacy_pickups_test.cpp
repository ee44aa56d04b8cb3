/*
 * Checks how pickups are chosen, placed, scattered, stacked and queued. A spawn point hands its
 * transform to the scheduler, which draws a number, offers it to the kinds in turn and turns to a
 * fallback pickup when none places; the kinds here only record what they see. Number, weight,
 * distance and parent travel through entries of the shared data container, so the tags given to
 * the scheduler and to the conditions have to agree. The remaining tests apply effects directly to
 * that container, or fill the pickup queue by itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator_fixture.hpp"
#include "level/legacy/behaviours/actor_behaviour.hpp"
#include "level/legacy/conditions/int_condition.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/pickups/pickup_effects.hpp"
#include "level/legacy/pickups/pickup_spawn_scheduler.hpp"
#include "level/legacy/pickups/pickup_to_process.hpp"
#include "level/legacy/runner/runner_data.hpp"
#include "platform/physics/box_collider.hpp"

namespace zarn::runner::testing {
namespace {

using gamecore::DataTag_Old;
using plat::Vec3;

// Ids of the data entries that the scheduler fills and the conditions read. SeenRandom and
// FarEnough use these constants directly, so a scheduler set up with other tags would leave them
// reading the wrong entries.
constexpr std::int32_t kRandom = 10, kWeight = 11, kMinDistance = 12, kLastZ = 13, kPickup = 14, kPosition = 15,
                       kParent = 16, kOffset = 17;
constexpr std::int32_t kCoinTag = 50, kGemTag = 51, kFallbackTag = 52, kOverrideTag = 53;

// Records the random entry each time it is evaluated; holds.
class SeenRandom final : public gamecore::Condition {
public:
    // Points into the randoms map. Adding other names leaves it valid, but clearing the map does
    // not, so no existing kind may be evaluated after a clear.
    std::vector<std::int32_t>* seen = nullptr;
    bool Evaluate(gamecore::DataContainer& data) const override {
        seen->push_back(data.Get<gamecore::IntData>(kRandom).Value);
        return true;
    }
};

// The spawn point lies at least the kind's minimum distance beyond where it last spawned.
class FarEnough final : public gamecore::Condition {
public:
    bool Evaluate(gamecore::DataContainer& data) const override {
        // With a last spawn at 12 and a distance of 10, z 20 is refused and z 24 passes; a gap of
        // exactly 10 would pass too.
        return data.Get<gamecore::Vector3Data>(kPosition).Value.z >=
               data.Get<gamecore::FloatData>(kLastZ).Value + data.Get<gamecore::FloatData>(kMinDistance).Value;
    }
};

class LegacyPickups : public GeneratorTest {
public:
    LegacyPickups() {
        // The braces are evaluated left to right, which makes Coin the third template; the burst
        // test looks it up as templates[2].
        theme._references = {{DataTag_Old(kFallbackTag), &Prefab("Fallback"), 1},
                             {DataTag_Old(kOverrideTag), &Prefab("Override"), 1},
                             {DataTag_Old(kCoinTag), &Prefab("Coin", true), 1}};
    }

    // The template lives on the heap and is owned by templates, so the returned reference, whose
    // address the theme keeps, survives growth of the vector.
    plat::Template& Prefab(const std::string& name, bool collider = false) {
        auto root = plat::SceneObject::create_detached(name);
        if (collider) root->create_child("Body").add_component<plat::BoxCollider>();
        auto made = std::make_unique<plat::Template>();
        made->set_name(name);
        made->set_root(std::move(root));
        templates.push_back(std::move(made));
        return *templates.back();
    }

    // A kind whose authored condition is "random < weight", with a recorder before it.
    gamecore::ActorBehaviour& Kind(const std::string& name, bool farEnough = false) {
        plat::SceneObject& object = Object(name);
        // The recorder returns true and comes first, so it notes the number even when a later
        // condition refuses the kind.
        auto& seen = object.add_component<SeenRandom>();
        seen.seen = &randoms[name];
        auto& weighted = object.add_component<gamecore::IntCondition>();
        weighted._tag = DataTag_Old(kRandom);
        weighted._readTag = DataTag_Old(kWeight);
        weighted._operation = gamecore::ComparisonOperation::Less;
        if (farEnough) object.add_component<FarEnough>();
        object.add_component<gamecore::testing::RecordEffect>().log = &placed;
        return object.add_component<gamecore::ActorBehaviour>();
    }

    // Enabled once its kinds are set, so that the weight is summed over them.
    PickupSpawnScheduler& Scheduler(std::vector<PickupSpawnData> kinds) {
        plat::SceneObject& object = Object("Scheduler");
        object.set_active(false);
        auto& scheduler = object.add_component<PickupSpawnScheduler>();
        scheduler._actorTag = DataTag_Old(7);
        scheduler._spawnBehaviours = std::move(kinds);
        scheduler._randomTag = DataTag_Old(kRandom);
        scheduler._weightTag = DataTag_Old(kWeight);
        scheduler._minDistanceToPreviousTag = DataTag_Old(kMinDistance);
        scheduler._lastSpawnedZTag = DataTag_Old(kLastZ);
        scheduler._pickupTag = DataTag_Old(kPickup);
        scheduler._positionTag = DataTag_Old(kPosition);
        scheduler._parentTag = DataTag_Old(kParent);
        scheduler._offsetTag = DataTag_Old(kOffset);
        scheduler._fallbackPickupTag = DataTag_Old(kFallbackTag);
        object.set_active(true);
        return scheduler;
    }
    PickupSpawn_Old& Point(const std::string& name, float z, PickupSpawnScheduler* scheduler) {
        auto& point = Object(name).add_component<PickupSpawn_Old>();
        point.transform().set_position(Vec3(0, 0, z));
        point._spawnScheduler = plat::Handle<PickupSpawnScheduler>(scheduler);
        return point;
    }
    plat::async::Task<> Spawn(PickupSpawn_Old& point) { return point.Spawn(data, &theme, Vec3(0), *random, limiter); }

    std::map<std::string, std::vector<std::int32_t>> randoms;
    std::vector<std::string> placed;
    TimeLimiter limiter{1000};
};

TEST_F(LegacyPickups, WeightsTwoAndThreePickInArrayOrderAndASkipStillReducesTheNumber) {
    struct Case {
        const char* name;
        bool farEnough;
    };
    for (const Case c : {Case{"weighted", false}, Case{"the first kind needs 10 units between spawns", true}}) {
        SCOPED_TRACE(c.name);
        // Cleared before the new kinds are made: the recorders hold pointers into this map, and
        // those of the previous case are destroyed by now.
        randoms.clear();
        placed.clear();
        auto& first = Kind("First", c.farEnough);
        auto& second = Kind("Second");
        // The draws run from 0 to 4. 0 and 1 go to the first kind; 4 becomes 4 - 2 = 2, which is
        // below 3, and goes to the second. When a draw of 1 is refused for distance, the second
        // kind sees 1 - 2 = -1 and places.
        auto& scheduler = Scheduler({{plat::Handle<gamecore::ActorBehaviour>(first), 2, 10, DataTag_Old(kCoinTag)},
                                     {plat::Handle<gamecore::ActorBehaviour>(second), 3, 0, DataTag_Old(kGemTag)}});
        EXPECT_EQ(scheduler._weight, 5);
        std::set<std::int32_t> seen;
        // Mirrors the stored position, which starts at 0, so in the second case z 12 is the first
        // point far enough for the first kind.
        float lastFirst = 0.0f;
        int skipped = 0;
        for (int i = 0; i < 80; ++i) {
            placed.clear();
            const std::size_t before = randoms["Second"].size();
            // Every 4 units: the first kind is far enough from its last spawn only now and then.
            auto& point = Point("Point", 4.0f * static_cast<float>(i), &scheduler);
            ASSERT_TRUE(Spawn(point).is_succeeded());
            // The first kind is asked first, so its recorder holds the number as drawn, before
            // anything is subtracted.
            const std::int32_t r = randoms["First"].back();
            seen.insert(r);
            ASSERT_EQ(placed.size(), 1u) << "one kind places";
            if (!c.farEnough) {
                EXPECT_EQ(placed[0], r < 2 ? "First" : "Second") << "r " << r;
            }
            const float z = 4.0f * static_cast<float>(i);
            if (placed[0] == "First") {
                EXPECT_LT(r, 2);
                if (c.farEnough) {
                    EXPECT_GE(z - lastFirst, 10.0f) << "never within its minimum distance";
                }
                lastFirst = z;
            } else {
                ASSERT_EQ(randoms["Second"].size(), before + 1);
                EXPECT_EQ(randoms["Second"].back(), r - 2) << "the first kind's weight is taken off";
                // A draw below 2 that still ended with the second kind is a refusal by distance,
                // which can only happen in the second case.
                if (r < 2) ++skipped;
            }
            EXPECT_FALSE(data.Get<gamecore::SceneObjectData>(kParent).Value) << "the parent entry is cleared";
        }
        EXPECT_EQ(seen, (std::set<std::int32_t>{0, 1, 2, 3, 4}));
        if (c.farEnough) EXPECT_GT(skipped, 0) << "some draws for the first kind came too soon";
        else EXPECT_EQ(skipped, 0);
        EXPECT_EQ(data.Get<FloatByTagData>().Value.at(DataTag_Old(kCoinTag)), lastFirst);
        // The points start again at z 0 in the next case. A position left here, possibly as far
        // out as 316, could hold the first kind back for the whole run.
        data.Get<FloatByTagData>().Value.clear();
        first.owner().destroy();
        second.owner().destroy();
        scheduler.owner().destroy();
        // Destruction is carried out in a frame, so one has to pass before the next case makes its
        // own objects.
        harness.frame(kFrame);
    }
}

TEST_F(LegacyPickups, OverrideTagFallbackAndTheirPlacement) {
    auto& never = Kind("Never");
    // The weight of 1 leaves 0 as the only draw, and 0 > 1 is false, so this kind is asked but
    // never places.
    never.owner().get_component<gamecore::IntCondition>()->_operation = gamecore::ComparisonOperation::More;
    auto& scheduler = Scheduler({{plat::Handle<gamecore::ActorBehaviour>(never), 1, 0, DataTag_Old(kCoinTag)}});

    auto& overridden = Point("Overridden", 5.0f, &scheduler);
    overridden._overridePickupTag = DataTag_Old(kOverrideTag);
    ASSERT_TRUE(Spawn(overridden).is_succeeded());
    EXPECT_TRUE(randoms["Never"].empty()) << "the scheduler is never asked";
    ASSERT_EQ(overridden.transform().child_count(), 1u);
    EXPECT_EQ(overridden.transform().child(0).owner().name(), "Override(Clone)");

    auto& fallback = Point("Fallback", 9.0f, &scheduler);
    ASSERT_TRUE(Spawn(fallback).is_succeeded());
    EXPECT_EQ(randoms["Never"].size(), 1u);
    ASSERT_EQ(fallback.transform().child_count(), 1u);
    const plat::Transform& placedFallback = fallback.transform().child(0);
    EXPECT_EQ(placedFallback.owner().name(), "Fallback(Clone)");
    EXPECT_EQ(placedFallback.local_position(), Vec3(0.0f));

    ASSERT_TRUE(fallback.Despawn(limiter).is_succeeded());
    EXPECT_FALSE(placedFallback.owner().active_self()) << "its children go back to their pool";
}

TEST_F(LegacyPickups, AFailingFallbackRaisesATypedErrorAndLeavesTheNextSpawnPointAlone) {
    auto& never = Kind("Never");
    never.owner().get_component<gamecore::IntCondition>()->_operation = gamecore::ComparisonOperation::More;
    auto& scheduler = Scheduler({{plat::Handle<gamecore::ActorBehaviour>(never), 1, 0, DataTag_Old(kCoinTag)}});
    // No theme reference carries 99, and the only kind refuses, so the scheduler reaches a
    // fallback it cannot make.
    scheduler._fallbackPickupTag = DataTag_Old(99);

    auto& first = Point("First", 5.0f, &scheduler);
    try {
        scheduler.Process(first.transform(), &theme, Vec3(0), true);
        ADD_FAILURE() << "a fallback the theme lacks is an error";
    } catch (const LevelDesignException& e) {
        EXPECT_NE(e.message().find("Scheduler"), std::string::npos) << e.message();
        EXPECT_NE(e.message().find("99"), std::string::npos) << e.message();
    }
    // A parent left behind here would still point at the failed spawn point when the next one is
    // processed.
    EXPECT_FALSE(data.Get<gamecore::SceneObjectData>(kParent).Value) << "cleared on the failing exit too";

    scheduler._fallbackPickupTag = DataTag_Old(kFallbackTag);
    auto& second = Point("Second", 9.0f, &scheduler);
    scheduler.Process(second.transform(), &theme, Vec3(0), true);
    // Gives a destroy wrongly queued by either call the chance to run before the first point is
    // looked at.
    harness.frame(kFrame);
    EXPECT_FALSE(first.is_destroy_pending());
    EXPECT_TRUE(plat::Handle<PickupSpawn_Old>(first)) << "the earlier spawn point lives";
    EXPECT_EQ(second.transform().child_count(), 1u);

    // The actor is looked up during the call, so changing the tag after the scheduler was enabled
    // takes effect.
    scheduler._actorTag = DataTag_Old(404);
    try {
        scheduler.Process(second.transform(), &theme, Vec3(0), true);
        ADD_FAILURE() << "no actor under the tag is an error";
    } catch (const LevelDesignException& e) {
        EXPECT_NE(e.message().find("404"), std::string::npos) << e.message();
    }
}

TEST_F(LegacyPickups, ABurstWithoutHitsStartsThreeUnitsAheadAndFliesOut) {
    auto& player = data.Get<gamecore::SceneObjectData>().Value.get();
    player.transform().set_position(Vec3(0, 0, 20));
    data.Get<ThemeConfigData>().Value = &theme;
    auto& burst = Object("Burst").add_component<BonusFeverSpawnEffect>();
    burst._themeActorTag = DataTag_Old(7);
    burst._spawnTag = DataTag_Old(kCoinTag);
    burst._magnetTag = DataTag_Old(7);
    burst._spawnCount = 4;
    burst.Apply(data, 0.0f);

    const auto* pool = gamecore::PoolManager::Instance()->FindPool(*templates[2]->root());
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->ActiveInstances().size(), 4u);
    for (const auto& coin : pool->ActiveInstances()) EXPECT_EQ(coin->transform().position(), Vec3(0, 0, 23));
    EXPECT_EQ(data.Get<MagnetData>().Entries().size(), 4u);
    // At the end of the fly-out every coin is at its scattered spawn point.
    data.Get<CustomMotionData>().Update(1.0f);
    // The bounds are 13 to 33 units beyond the player at 20, or 10 to 30 past the start at 23, and
    // at most 3 to either side.
    for (const auto& coin : pool->ActiveInstances()) {
        const Vec3 p = coin->transform().position();
        EXPECT_LE(std::abs(p.x), 3.0f);
        EXPECT_GE(p.z, 33.0f);
        EXPECT_LE(p.z, 53.0f);
    }
    EXPECT_EQ(data.Get<CustomMotionData>().Count(), 0u);
}

TEST_F(LegacyPickups, ATagStackPushesRemovesFromTheBottomAndRepublishesItsTop) {
    auto& a = Object("A");
    auto& b = Object("B");
    auto& c = Object("C");
    auto& stranger = Object("Stranger");
    // Makes a new effect per call; the stack is kept per tag outside the effects, so calls build
    // on each other. Returns what is published under the tag, or null when the stack has no top.
    const auto apply = [&](plat::SceneObject& object, bool add) {
        auto& effect = Object("Effect").add_component<TagStackedObjectEffect>();
        effect._sceneObject = plat::Handle<plat::SceneObject>(object);
        effect._dataTag = DataTag_Old(60);
        effect._add = add;
        effect.Apply(data, 0.0f);
        return data.Get<gamecore::SceneObjectData>(60).Value.try_get();
    };
    EXPECT_EQ(apply(a, true), &a);
    EXPECT_EQ(apply(b, true), &b);
    EXPECT_EQ(apply(c, true), &c);
    EXPECT_FALSE(data.Get<gamecore::SceneObjectData>(60).DestroyOnTearDown);
    // Removing B takes out everything from the bottom up to B, A included: A, B, C becomes C.
    EXPECT_EQ(apply(b, false), &c) << "A and B go, C stays on top";
    EXPECT_EQ(TagStackedObjectEffect::Stack(DataTag_Old(60))->size(), 1u);
    EXPECT_EQ(apply(stranger, false), &c) << "not in the stack: nothing changes, the top is republished";
    c.destroy();
    harness.frame(kFrame);
    EXPECT_EQ(apply(a, false), nullptr) << "a destroyed entry leaves the stack";
    EXPECT_TRUE(TagStackedObjectEffect::Stack(DataTag_Old(60))->empty());
}

TEST_F(LegacyPickups, The101stPickupRaisesAnIndexErrorAndStoresNothing) {
    PickupToProcess pickups;
    auto& coin = Object("Coin");
    // The same coin fills all 100 slots, so duplicates are accepted and a stored Extra would stand
    // out.
    for (int i = 0; i < PickupToProcess::Capacity; ++i) pickups.AddPickup(coin);
    EXPECT_EQ(pickups.PickupCount, 100);
    auto& extra = Object("Extra");
    EXPECT_THROW(pickups.AddPickup(extra), plat::IndexOutOfRangeException);
    EXPECT_EQ(pickups.PickupCount, 100);
    EXPECT_EQ(pickups.PickupObjects.size(), 100u);
    for (const auto& stored : pickups.PickupObjects) EXPECT_EQ(stored.try_get(), &coin);
    // PickupCount is the next slot to write, so setting it to 0 makes the next pickup overwrite
    // slot 0; the old entries need no erasing.
    pickups.PickupCount = 0;  // the consumer's reset
    pickups.AddPickup(extra);
    EXPECT_EQ(pickups.PickupObjects[0].try_get(), &extra);
}

}  // namespace
}  // namespace zarn::runner::testing
