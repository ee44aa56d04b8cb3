/*
 * Runs legacy level components in a small scene and checks what they spawn, where, and how they
 * fail. The fixture builds parent and child nodes, drives their spawn and despawn tasks, and reads
 * the outcome back from recording leaf nodes. Those leaves write to one shared record, which the
 * readers empty, so each batch can be read once. The data container is shared by the spawns of a
 * test, which is how a cooldown carries over from one spawn to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "generator_fixture.hpp"
#include "level/legacy/actors/actor.hpp"
#include "level/legacy/components/collider_level_component_old.hpp"
#include "level/legacy/components/curve_fixed_jump_level_component_old.hpp"
#include "level/legacy/components/curve_level_component_old.hpp"
#include "level/legacy/components/random_child_spawn_component_old.hpp"
#include "level/legacy/components/random_lane_old.hpp"
#include "level/legacy/components/repeater_level_component_old.hpp"
#include "level/legacy/components/selector_old.hpp"
#include "level/legacy/generator/level_design_exception.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;
using Record = RecordComponent;

// Trees built in the scene under a root at the origin, spawned with a limiter that never waits.
class LegacyLevelComponents : public GeneratorTest {
public:
    // Puts the new object under the parent's object in the scene and also lists the component in
    // _childComponents. Without a parent it goes directly under root and is listed nowhere, so the
    // test has to spawn it itself.
    template <class T>
    T& Node(const std::string& name, BaseLevelComponent_Old* parent = nullptr) {
        plat::SceneObject& object = Object(name, parent ? &parent->owner() : &root);
        T& node = object.add_component<T>();
        if (parent) parent->_childComponents.emplace_back(&node);
        return node;
    }
    // Returns the task even when it failed, so that a test can look at its exception. The limit of
    // 1000 lets the spawn finish within the call; a task still pending is reported here.
    plat::async::Task<> TrySpawn(BaseLevelComponent_Old& node, Vec3 offset = Vec3(0)) {
        plat::async::Task<> spawn = node.Spawn(data, &theme, offset, *random, limiter);
        EXPECT_TRUE(spawn.is_done());
        return spawn;
    }
    void Spawn(BaseLevelComponent_Old& node, Vec3 offset = Vec3(0)) {
        EXPECT_TRUE(TrySpawn(node, offset).is_succeeded());
    }
    void Despawn(BaseLevelComponent_Old& node) { EXPECT_TRUE(node.Despawn(limiter).is_succeeded()); }
    // The names spawned since the last call.
    std::vector<std::string> Spawned() {
        // Despawn entries are left out of the result but cleared with the rest. Offsets clears the
        // same record, so a test that needs names and offsets copies the record first.
        std::vector<std::string> names;
        for (const Record::Entry& entry : Record::record)
            if (entry.spawn) names.push_back(entry.name);
        Record::record.clear();
        return names;
    }
    std::vector<Vec3> Offsets() {
        std::vector<Vec3> offsets;
        for (const Record::Entry& entry : Record::record)
            if (entry.spawn) offsets.push_back(entry.offset);
        Record::record.clear();
        return offsets;
    }

    plat::SceneObject& root = Object("Root");
    TimeLimiter limiter{1000};
};

TEST_F(LegacyLevelComponents, ANoRepeatSelectorSpawnsEachChildOnceThenStartsOver) {
    auto& selector = Node<Selector_Old>("Selector");
    selector._noRepeat = true;
    for (const char* name : {"A", "B", "C"}) Node<Record>(name, &selector);
    for (int round = 0; round < 2; ++round) {
        // A multiset ignores the random order yet keeps duplicates, so A, A, B cannot pass for A,
        // B, C. The second round shows that the used children become available again after the
        // third spawn.
        std::multiset<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            Spawn(selector);
            const std::vector<std::string> one = Spawned();
            ASSERT_EQ(one.size(), 1u);
            seen.insert(one[0]);
            Despawn(selector);
            EXPECT_FALSE(selector.Spawned()) << "the despawn forgets the spawned child";
        }
        EXPECT_EQ(seen, (std::multiset<std::string>{"A", "B", "C"})) << "round " << round;
    }
}

TEST_F(LegacyLevelComponents, ASelectorChildCoolsDownOverTrackDistance) {
    auto& selector = Node<Selector_Old>("Selector");
    Record& a = Node<Record>("A", &selector);
    // 50 is the key under which the child's last position is stored in data, read back below, and
    // 30 is the distance it must wait.
    selector._selectorChildInfos.push_back({50, plat::Handle<BaseLevelComponent_Old>(&a), 30.0f, {}});
    struct Step {
        float z;
        bool spawns;
    };
    // A new entry reads 0, so the child waits for z 30; spawned at 100, it waits for 130.
    const Step steps[] = {{10, false}, {29.5f, false}, {30, true}, {100, true}, {129, false}, {130, true}};
    // The limit is inclusive: 0 + 30 lets z 30 through and 29.5 not. A refused attempt must leave
    // the stored position alone; if 129 were stored, the spawn at 130 would be refused too.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.z);
        // A fresh capture per step keeps a message logged by an earlier step from counting.
        // Refusal is not a failure, since Spawn still expects the task to succeed.
        plat::testing::LogCapture log;
        Spawn(selector, Vec3(0, 0, step.z));
        EXPECT_EQ(Spawned().size(), step.spawns ? 1u : 0u);
        EXPECT_EQ(log.contains("No tempLevelComponents"), !step.spawns);
        Despawn(selector);
    }
    EXPECT_EQ(data.Get<SelectorChildData>(50).LastSpawnPositionZ, 130.0f);
}

TEST_F(LegacyLevelComponents, ASelectorWhoseCandidatesAllWeighNothingFailsNamingItself) {
    auto& selector = Node<Selector_Old>("Heavy");
    Record& a = Node<Record>("A", &selector);
    Record& b = Node<Record>("B", &selector);
    selector._weights.push_back({});
    selector._weights.back()._child = plat::Handle<BaseLevelComponent_Old>(&a);
    selector._weights.back()._weight = 0.0f;
    selector._weights.push_back({});
    selector._weights.back()._child = plat::Handle<BaseLevelComponent_Old>(&b);
    selector._weights.back()._weight = 0.0f;
    plat::async::Task<> spawn = TrySpawn(selector);
    ASSERT_TRUE(spawn.is_faulted());
    // Rethrowing lets the handler check the type as well as the message; an exception of another
    // type is not caught here and fails the test.
    try {
        std::rethrow_exception(spawn.exception());
    } catch (const LevelDesignException& e) {
        EXPECT_NE(e.message().find("Heavy"), std::string::npos) << e.message();
    }
    EXPECT_TRUE(Spawned().empty());
}

TEST_F(LegacyLevelComponents, ARepeaterSpawnsAtEachOffsetAndItsRandomChildPicksOneChildForAll) {
    struct Case {
        const char* name;
        bool independent;
        std::int32_t overrideIndex;
        std::int32_t force;
    };
    const Case cases[] = {
        {"shared pick", false, -1, -1},
        {"independent picks", true, -1, -1},
        {"the repeater's override", false, 2, -1},
        {"a forced index equal to the child count is ignored", false, -1, 3},
        {"a forced index", false, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& repeater = Node<RepeaterLevelComponent_Old>(std::string("Repeater") + c.name);
        repeater._repetitions = 3;
        repeater._offset = Vec3(0, 0, 5);
        repeater._allowIndependentlyRandomizedChildren = c.independent;
        repeater._overrideRandomizedChildrenIndex = c.overrideIndex;
        auto& pick = Node<RandomChildSpawnComponent_Old>("Pick", &repeater);
        pick._forceSpawnIndex = c.force;
        for (const char* name : {"A", "B", "C"}) Node<Record>(name, &pick);
        Spawn(repeater);
        const std::vector<Record::Entry> record = Record::record;
        const std::vector<std::string> names = Spawned();
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(record[0].offset, Vec3(0, 0, 0));
        EXPECT_EQ(record[1].offset, Vec3(0, 0, 5));
        EXPECT_EQ(record[2].offset, Vec3(0, 0, 10));
        EXPECT_EQ(names[0], names[1]);
        EXPECT_EQ(names[1], names[2]);
        EXPECT_FALSE(repeater.UseRandomChildIndex);
        if (c.overrideIndex >= 0) {
            EXPECT_EQ(names[0], "C");
        }
        if (c.force == 1) {
            EXPECT_EQ(names[0], "B");
        }
        // True for the first case and for the forced index 3, which is out of range for children 0
        // to 2 and so falls back to a shared draw. The override 2, the forced index 1 and the
        // independent case leave RandomChildIndex at -1.
        const bool shared = !c.independent && c.overrideIndex < 0 && c.force != 1;
        EXPECT_EQ(repeater.RandomChildIndex != -1, shared) << "only a shared draw is kept on the repeater";
    }
}

TEST_F(LegacyLevelComponents, ARandomChildWithoutChildrenFailsNamingItself) {
    auto& pick = Node<RandomChildSpawnComponent_Old>("Lonely");
    plat::async::Task<> spawn = TrySpawn(pick);
    ASSERT_TRUE(spawn.is_faulted());
    EXPECT_NE(plat::message_of(spawn.exception()).find("Lonely"), std::string::npos);
}

TEST_F(LegacyLevelComponents, ANoRepeatRandomLaneUsesEachLaneOnceThreeUnitsApart) {
    auto& lane = Node<RandomLane_Old>("Lane");
    lane._lanes = {-1, 0, 1};
    lane._noRepeat = true;
    lane.transform().set_local_position(Vec3(1, 0, 4));
    for (int round = 0; round < 2; ++round) {
        std::multiset<float> xs;
        // There is no despawn between the spawns, so the lane must be measured from the starting x
        // each time: 1 - 3, 1 + 0 and 1 + 3. Adding to the last position would give -2, -2 and 1
        // for lanes -1, 0 and 1 in that order.
        for (int i = 0; i < 3; ++i) {
            Spawn(lane);
            xs.insert(lane.transform().local_position().x);
            EXPECT_EQ(lane.transform().local_position().z, 4.0f);
        }
        EXPECT_EQ(xs, (std::multiset<float>{-2.0f, 1.0f, 4.0f})) << "lane -1 is 3 units left of x 1";
    }
}

TEST_F(LegacyLevelComponents, AFixedJumpSpawnsAlongItsArcAndHandlesNoRepetitions) {
    struct Case {
        std::int32_t repetitions;
        std::vector<Vec3> offsets;
    };
    // Four repetitions cut the distance 12 into steps of 3 and give five positions, both ends
    // included. The height is 4 * 3 * t * (1 - t) with t = z / 12, so z 3 gives 12 * 0.25 * 0.75 =
    // 2.25. A negative count spawns nothing.
    const Case cases[] = {
        {4, {Vec3(0, 0, 0), Vec3(0, 2.25f, 3), Vec3(0, 3, 6), Vec3(0, 2.25f, 9), Vec3(0, 0, 12)}},
        {0, {Vec3(0, 0, 0)}},  // one position, at the start, instead of a division by zero
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repetitions);
        auto& jump = Node<CurveFixedJumpLevelComponent_Old>("Jump" + std::to_string(c.repetitions));
        jump._repetitions = c.repetitions;
        jump._distance = 12.0f;
        jump._height = 3.0f;
        Node<Record>("Coin", &jump);
        Spawn(jump);
        EXPECT_EQ(Offsets(), c.offsets);
    }
}

TEST_F(LegacyLevelComponents, ASpeedCurveOfOneRepetitionSpawnsOnceAtTheApexOfThePlayersJump) {
    auto player = gamecore::Actor::Create(900);
    auto& values = player->Data();
    values.Get<gamecore::FloatData>(1).Value = 10.0f;   // velocity
    values.Get<gamecore::FloatData>(2).Value = 8.0f;    // minimum
    values.Get<gamecore::FloatData>(3).Value = 30.0f;   // maximum
    values.Get<gamecore::FloatData>(5).Value = -20.0f;  // gravity
    auto& curve = Node<CurveLevelComponent_Old>("Curve");
    curve._playerTag = 900;
    curve._velocityZTag = 1;
    curve._minVelocityZTag = 2;
    curve._maxVelocityZTag = 3;
    curve._accelerationTag = 4;
    curve._gravityTag = 5;
    curve._apexHeight = 5.0f;
    Node<Record>("Coin", &curve);
    Spawn(curve);
    const std::vector<Vec3> offsets = Offsets();
    ASSERT_EQ(offsets.size(), 1u);
    // Gravity 20 and apex 5 give sqrt(0.5) = 0.707 up and as long down; at speed 10 the jump
    // covers 14.14, which puts the apex at z 7.07.
    const float jumpDistance = 2.0f * std::sqrt(2.0f * 5.0f / 20.0f) * 10.0f;  // at the player's own speed
    EXPECT_NEAR(offsets[0].y, 5.0f, 1e-4f);
    EXPECT_NEAR(offsets[0].z, jumpDistance / 2.0f, 1e-4f);

    // No actor was made under 901, so the lookup fails and the error has to name the curve.
    curve._playerTag = 901;
    plat::async::Task<> orphan = TrySpawn(curve);
    ASSERT_TRUE(orphan.is_faulted());
    EXPECT_NE(plat::message_of(orphan.exception()).find("Curve"), std::string::npos);
}

TEST_F(LegacyLevelComponents, AColliderUnderARepeaterMovesPerRepetitionAndItsDespawnRestoresIt) {
    auto& repeater = Node<RepeaterLevelComponent_Old>("Repeater");
    repeater._repetitions = 3;
    repeater._offset = Vec3(0, 0, 2);
    // Built by hand because the box has to be on the object before the collider component, which
    // switches it off on being added.
    plat::SceneObject& wall = Object("Wall", &repeater.owner());
    wall.transform().set_local_position(Vec3(1, 0, 0));
    auto& box = wall.add_component<plat::BoxCollider>();
    auto& collider = wall.add_component<ColliderLevelComponent_Old>();
    repeater._childComponents.emplace_back(&collider);
    EXPECT_FALSE(box.enabled()) << "disabled when the component is made";
    Spawn(repeater);
    // The offsets 0, 2 and 4 are each added to the current position, giving z 6 and not just the
    // last offset, 4. The despawn must go back to the position before the first of them.
    EXPECT_EQ(wall.transform().local_position(), Vec3(1, 0, 6)) << "+0, +2 and +4";
    EXPECT_TRUE(box.enabled());
    Despawn(repeater);
    EXPECT_EQ(wall.transform().local_position(), Vec3(1, 0, 0));
    EXPECT_FALSE(box.enabled());
}

TEST_F(LegacyLevelComponents, AnEmptyChildEntryIsReportedAndSkipped) {
    auto& node = Node<BaseLevelComponent_Old>("Holder");
    // An empty handle ahead of a valid child shows that the spawn goes on past it; the despawn at
    // the end meets the same empty entry.
    node._childComponents.emplace_back();
    Node<Record>("A", &node);
    plat::testing::LogCapture log;
    Spawn(node);
    EXPECT_TRUE(log.contains("Missing child component in Holder"));
    EXPECT_EQ(Spawned(), std::vector<std::string>{"A"});
    Despawn(node);
}

TEST_F(LegacyLevelComponents, AFailingSpawnInAChunkIsLoggedAndTheChunkStaysPlacedAndCounted) {
    LevelChunk_Old& chunk = Chunk("A", Vec3(0, 0, 10), [](plat::SceneObject& root) {
        plat::SceneObject& pickObject = root.create_child("Lonely");
        auto& pick = pickObject.add_component<RandomChildSpawnComponent_Old>();
        root.get_component<LevelChunk_Old>()->_childComponents.emplace_back(&pick);
    });
    Section("S", {{&chunk}});
    Init();
    plat::testing::LogCapture log;
    // The failure stays inside the chunk: the pass succeeds, and the build position still moves on
    // by the chunk's 10 units.
    EXPECT_TRUE(TryPass(0.0f).is_succeeded());
    EXPECT_TRUE(log.contains("Lonely")) << "the typed error is logged";
    EXPECT_EQ(SpawnedStarts(), std::vector<float>{0});
    EXPECT_EQ(SpawnCount(), 1);
    EXPECT_EQ(generator->BuildPosition, Vec3(0, 0, 10));
}

}  // namespace
}  // namespace zarn::runner::testing
