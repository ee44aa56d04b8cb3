/*
 * Checks that the legacy random components choose by name and place, so that a chunk spawned again
 * at the same z gets the same objects, positions and scales. A new generator spawns a template,
 * the spawned copy is flattened into a list of Choice, and lists from different runs are compared.
 * Pooled copies outlive a generator, so emptying the pool before a spawn forces a new copy, while
 * leaving it filled hands back the old one with the state its components kept. The last test
 * leaves the generator out and spawns two lanes directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.hpp"
#include "level/legacy/components/probability_level_component_old.hpp"
#include "level/legacy/components/random_child_spawn_component_old.hpp"
#include "level/legacy/components/random_lane_old.hpp"
#include "level/legacy/components/repeater_level_component_old.hpp"
#include "level/legacy/components/selector_old.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/themes/mirror_old.hpp"
#include "platform/base/hash.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;

// What a spawned chunk chose: each object's active flag, local position and scale.
struct Choice {
    std::string name;
    bool active;
    Vec3 position, scale;
    bool operator==(const Choice&) const = default;
};
// Lists are compared entry by entry in traversal order, so two spawns match only if they hold the
// same objects in the same order.
std::vector<Choice> Choices(plat::SceneObject& root) {
    std::vector<Choice> choices;
    root.for_each_in_subtree([&](plat::SceneObject& object) {
        choices.push_back({object.name(), object.active_self(), object.transform().local_position(),
                           object.transform().local_scale()});
    });
    return choices;
}

class LegacyDeterminism : public GeneratorTest {
public:
    template <class T>
    static T& Add(plat::SceneObject& parent, const std::string& name) {
        T& node = parent.create_child(name).add_component<T>();
        // A parent with a level component gets the new node in its _childComponents, in the order
        // of the calls; any other parent only gains the child object.
        if (auto* owner = parent.get_component<BaseLevelComponent_Old>()) owner->_childComponents.emplace_back(&node);
        return node;
    }
    // Every keyed kind; withState adds a no-repeat lane and a selector child with a cooldown.
    LevelChunk_Old& Random(bool withState) {
        return Chunk(withState ? "Stateful" : "Stateless", Vec3(0, 0, 30), [withState](plat::SceneObject& root) {
            auto& selector = Add<Selector_Old>(root, "Pick");
            for (const char* name : {"A", "B", "C"}) Add<RecordComponent>(selector.owner(), name);
            auto& lane = Add<RandomLane_Old>(root, "Lane");
            lane._lanes = {-1, 0, 1};
            lane._noRepeat = withState;
            Add<RecordComponent>(lane.owner(), "LaneLeaf");
            Add<RecordComponent>(Add<ProbabilityLevelComponent_Old>(root, "Maybe").owner(), "MaybeLeaf");
            auto& mirror = Add<Mirror_Old>(root, "Flip");
            mirror.transform().set_local_position(Vec3(0, 0, 12));
            auto& repeater = Add<RepeaterLevelComponent_Old>(root, "Row");
            repeater._repetitions = 2;
            auto& pick = Add<RandomChildSpawnComponent_Old>(repeater.owner(), "RowPick");
            for (const char* name : {"L", "M", "R"}) Add<RecordComponent>(pick.owner(), name);
            if (withState) {
                // Has to follow the loop that adds A, B and C, since it points at entry 0 of
                // _childComponents, which is A.
                selector._selectorChildInfos.push_back(
                    {77, plat::Handle<BaseLevelComponent_Old>(selector._childComponents[0].try_get()), 1000.0f, {}});
            }
        });
    }
    // A new generator that spawns the template once at z.
    std::vector<Choice> SpawnAt(LevelChunk_Old& chunk, float z) {
        Fresh();
        Section("S", {{&chunk}});
        Init();
        // Set after Init and before the pass, so that the chunk lands at z and not at the origin.
        generator->BuildPosition = Vec3(0, 0, z);
        generator->SelectionPosition = Vec3(0, 0, z);
        Pass(z);
        const std::vector<LevelChunk_Old*> spawned = generator->SpawnedChunks();
        // EXPECT, because gtest's ASSERT macros do not compile in a function that returns a value;
        // the line below therefore guards against an empty list itself.
        EXPECT_EQ(spawned.size(), 1u);
        return spawned.empty() ? std::vector<Choice>{} : Choices(spawned[0]->owner());
    }
    void ForgetCopies() {
        if (auto* manager = gamecore::PoolManager::Instance()) manager->TearDown();
    }
};

TEST_F(LegacyDeterminism, AChunkAtTheSameZChoosesAlikeInAFreshRunAndAfterATearDownWithoutState) {
    LevelChunk_Old& stateless = Random(false);
    std::vector<std::vector<Choice>> atZ;
    for (float z : {0.0f, 90.0f, 210.0f}) {
        SCOPED_TRACE(z);
        ForgetCopies();
        const std::vector<Choice> first = SpawnAt(stateless, z);
        ForgetCopies();
        EXPECT_EQ(SpawnAt(stateless, z), first) << "a fresh copy";
        // The tear-down puts the copy back and ForgetCopies is not called again, so the third
        // spawn reuses it.
        ASSERT_TRUE(harness.complete(generator->TearDownAsync()));
        EXPECT_EQ(SpawnAt(stateless, z), first) << "the pooled copy again, after a tear-down";
        atZ.push_back(first);
    }
    // Fails only if all three places choose alike; two of them may agree by chance.
    EXPECT_TRUE(atZ[0] != atZ[1] || atZ[1] != atZ[2]) << "other places choose otherwise";
}

TEST_F(LegacyDeterminism, NoRepeatAndCooldownStateSurvivesADespawn) {
    LevelChunk_Old& stateful = Random(true);
    ForgetCopies();
    const std::vector<Choice> first = SpawnAt(stateful, 60.0f);
    ASSERT_TRUE(harness.complete(generator->TearDownAsync()));
    // Same z and same pooled copy as before, so only the state kept in the components can make the
    // result differ.
    const std::vector<Choice> again = SpawnAt(stateful, 60.0f);
    EXPECT_NE(again, first) << "the lane used and the child cooling down are not chosen again";
}

TEST_F(LegacyDeterminism, KeyedChoicesDependOnTheComponentsNameAndPlaceNotOnTheOrderOfDraws) {
    plat::SceneObject& root = Object("Root");
    auto lane = [&](const std::string& name, Vec3 at) -> RandomLane_Old& {
        auto& made = Object(name, &root).add_component<RandomLane_Old>();
        made._lanes = {-2, -1, 0, 1, 2};
        made.transform().set_local_position(at);
        return made;
    };
    // Both lanes share one position and one list of lanes, which leaves the name as the only
    // difference between their keys.
    RandomLane_Old& a = lane("A", Vec3(0, 0, 5));
    RandomLane_Old& b = lane("B", Vec3(0, 0, 5));
    TimeLimiter limiter(1000);
    const auto x = [&](RandomLane_Old& l) {
        EXPECT_TRUE(l.Spawn(data, &theme, Vec3(0), *random, limiter).is_succeeded());
        return l.transform().local_position().x;
    };
    // Braced initializers run left to right, so here a spawns before b, and on the next line b
    // before a.
    const float ab[] = {x(a), x(b)};
    const float ba[] = {x(b), x(a)};
    // Both values belong to a, drawn first and then last from the same random source; they agree
    // because the draw does not depend on what was drawn before.
    EXPECT_EQ(ab[0], ba[1]);
    EXPECT_EQ(ab[1], ba[0]);
    const gamecore::DeterminismKey key = a.GetKey();
    EXPECT_EQ(key.ObjectKey(), plat::stable_string_hash("A"));
    // The offset is the lane's local z, set to 5 above.
    EXPECT_EQ(key.ZOffset(), 5);
    EXPECT_NE(b.GetKey().ObjectKey(), key.ObjectKey()) << "another name, another key";
}

}  // namespace
}  // namespace zarn::runner::testing
