/*
 * Runs a whole chunk template, with selector, repeater, lane, probability, mirror, condition and
 * tag nodes, through a pool and the spawn walk. The constructor authors the template once, and
 * SpawnAt300 takes an instance, walks it and returns its content as one string. The tests compare
 * such strings to show that positions are relative to the chunk, that a reused instance starts
 * afresh and that one seed gives one layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content_tree_fixture.hpp"
#include "level/conditions/spawn_distance_condition.hpp"
#include "level/content/conditioned_data.hpp"
#include "level/content/data_tag_counted_selector_data.hpp"
#include "level/content/mirror_data.hpp"
#include "level/content/probability_data.hpp"
#include "level/content/random_lane_data.hpp"
#include "level/content/repeater_data.hpp"
#include "level/content/selector_data.hpp"
#include "level/model/pool/pool.hpp"
#include "level/model/support/chunk_template.hpp"

namespace zarn::tubeway2::testing {
namespace {

// A chunk template using every structural kind, spawned from a pool onto the track.
class ContentTreeChunkTest : public ContentTreeTest {
protected:
    ContentTreeChunkTest() {
        BaseLevelData& root = chunk.data;
        auto& selector = Add<SelectorData>(root, "Selector");
        selector._id = 1;
        // Each side is linked twice: Add puts it in the selector's child list, and this line makes
        // it a weighted choice.
        for (const char* side : {"Left", "Right"})
            selector._weightedChildren.push_back({plat::Handle<BaseLevelData>(Add<SpawnProbe>(selector, side)), 1.0f});
        auto& repeater = Add<RepeaterData>(root, "Repeater");
        repeater._repetitions = 2;
        repeater._offset = {0.0f, 0.0f, 10.0f};
        Add<SpawnProbe>(repeater, "Coin");
        auto& lane = Add<RandomLaneData>(root, "Lane");
        lane._lanes = {-1, 0, 1};
        lane._id = 3;
        auto& rare = Add<ProbabilityData>(root, "Rare");
        rare._probablity = 0.0f;
        Add<SpawnProbe>(rare, "Never");
        Add<MirrorData>(root, "Mirror")._probability = 1.0f;
        auto& conditioned = Add<ConditionedData>(root, "FarOnly");
        auto& far = conditioned.owner().add_component<SpawnDistanceCondition>();
        // The condition asks for a distance above 1000, which a chunk placed at 300 does not
        // reach.
        far._operation = Operation::More;
        far._value = 1000.0f;
        conditioned._conditions.emplace_back(far);
        Add<SpawnProbe>(conditioned, "Far");
        auto& counted = Add<DataTagCountedSelectorData>(root, "Counted");
        counted._childrenTags = {common::DataTag(5)};
        Add<SpawnProbe>(counted, "Tagged");
    }

    template <class T>
    T& Add(BaseLevelData& parent, const std::string& name) {
        // Unlike the fixture's Node, this gives probes no log. They belong to the template, and
        // the instance's own probes are connected after pooling.
        T& node = parent.owner().create_child(name).add_component<T>();
        parent._children.emplace_back(node);
        return node;
    }

    // Spawns the chunk at track z 300 and reads back what its content became.
    std::string SpawnAt300() {
        // One possible result is "Left@0,0 Coin@0,0 Coin@0,10 Tagged@0,0 lane -3". The space after
        // each entry lets a search match a whole entry, so "Coin@0,10 " would not match a coin at
        // 100.
        LevelChunkData& instance = *pool->Spawn<LevelChunkData>(*chunk.root);
        for (SpawnProbe* probe : instance.owner().get_components_in_children<SpawnProbe>(true)) probe->Log = &log;
        log.clear();
        instance.Spawn({0.0f, 0.0f, 300.0f}, data, level);
        spawned = &instance;
        std::string layout;
        for (const std::string& line : log) layout += line + " ";
        const plat::Transform& laneNode = *instance.transform().find("Lane");
        return layout + "lane " + std::to_string(static_cast<int>(laneNode.local_position().x));
    }

    ChunkTemplate chunk{"Chunk", 90.0f};
    std::shared_ptr<Pool> pool = std::make_shared<Pool>(harness.engine());
    LevelChunkData* spawned = nullptr;
};

TEST_F(ContentTreeChunkTest, AChunkSpawnsItsContentAtItsTrackPosition) {
    const std::string layout = SpawnAt300();
    EXPECT_FLOAT_EQ(spawned->transform().position().z, 300.0f);
    EXPECT_TRUE(layout.find("Left@0,0 ") != std::string::npos || layout.find("Right@0,0 ") != std::string::npos)
        << layout;
    EXPECT_NE(layout.find("Coin@0,0 Coin@0,10 "), std::string::npos)
        << "content spawns relative to the chunk: " << layout;
    EXPECT_EQ(layout.find("Never"), std::string::npos) << "probability 0";
    EXPECT_EQ(layout.find("Far"), std::string::npos) << "the condition does not hold at z 0";
    EXPECT_NE(layout.find("Tagged@0,0"), std::string::npos);
    EXPECT_EQ(spawned->transform().find("Mirror")->local_scale().x, -1.0f);
    const int laneX = spawned->transform().find("Lane")->local_position().x;
    // Lanes lie 3 units apart, so lanes -1, 0 and 1 give x -3, 0 and 3.
    EXPECT_TRUE(laneX == -3 || laneX == 0 || laneX == 3) << laneX;
}

TEST_F(ContentTreeChunkTest, DespawnHidesTheChunkAndTheNextSpawnOfTheSameInstanceStartsAfresh) {
    const std::string firstLayout = SpawnAt300();
    LevelChunkData* first = spawned;
    Despawn(*first);
    EXPECT_FALSE(first->owner().active_self());
    // Two steps are needed: the walk above resets and hides the content, and only this call gives
    // the instance back to the pool for reuse.
    ASSERT_TRUE(pool->Despawn(first->owner()));

    level.Randomizer = FreshRandomizer(kSeed);  // a new run with the same seed
    // A new seed alone is not enough. The lists kept here by id hold their own draw state and
    // would carry on from the first run.
    level.LevelGenerationDBs.Clear();
    const std::string again = SpawnAt300();
    EXPECT_EQ(spawned, first) << "the pool hands the same instance out again";
    EXPECT_TRUE(spawned->owner().active_self());
    // A lane that added its shift to the last position would show here: after a draw of lane -1 it
    // would reach -6 instead of -3.
    EXPECT_EQ(again, firstLayout) << "per-spawn state was reset at despawn";

    // The same seed in a fresh state builds the same layout as a fresh chunk would.
    auto freshPool = std::make_shared<Pool>(harness.engine());
    // SpawnAt300 uses the pool member, so the swap makes it take a new instance. The old pool
    // stays alive in the local variable until the test ends.
    std::swap(pool, freshPool);
    level.Randomizer = FreshRandomizer(kSeed);
    level.LevelGenerationDBs.Clear();
    EXPECT_EQ(SpawnAt300(), again) << "the lane starts again from its authored x";
}

TEST_F(ContentTreeChunkTest, TearDownReleasesTheSelectedContentAndThePoolDestroysTheInstance) {
    SpawnAt300();
    auto& selector = *spawned->transform().find("Selector")->owner().get_component<SelectorData>();
    // Without this the check after TearDown could pass on a selector that never chose anything.
    ASSERT_TRUE(selector._selectedChild.is_set());
    std::vector<plat::Handle<plat::SceneObject>> objects;
    spawned->TearDown(world, objects);
    EXPECT_FALSE(selector._selectedChild.is_set());

    plat::Handle<plat::SceneObject> instance(spawned->owner());
    pool->TearDown(*chunk.root);
    // A frame is run before the handle is read, so that destruction put off to the end of a frame
    // has taken place.
    harness.frame();
    EXPECT_FALSE(instance) << "an instance still on the track is destroyed with its pool";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
