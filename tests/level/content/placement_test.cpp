/*
 * Checks where curve nodes put their items, along with a few nodes whose result depends on their
 * surroundings or on entities they made. OffsetProbe keeps the exact offsets that a curve passes
 * down, and ExpectPlaces compares them with values worked out from the parabola or the jump
 * formula. The later tests cover pickups inside a curve, entity clean-up at despawn and scenery
 * that hides beside certain chunks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "level/content/content_tree_fixture.hpp"
#include "level/content/curve_fixed_jump_data.hpp"
#include "level/content/curve_level_data.hpp"
#include "level/content/curve_pickup_data.hpp"
#include "level/content/entity_level_data.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/environment/environment_chunk_flags_toggle_data.hpp"
#include "level/model/support/chunk_template.hpp"
#include "player/model/jump_utils.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Notes the offset of each spawn.
class OffsetProbe final : public BaseLevelData {
public:
    // The base walk is not called, so the probe records its place and goes no deeper.
    void Spawn(const plat::Vec3& offset, const LevelGenerationData&, LevelGenerationComponent&) override {
        Offsets.push_back(offset);
    }
    std::vector<plat::Vec3> Offsets;
};

class PlacementTest : public ContentTreeTest {
protected:
    template <class T>
    OffsetProbe& ProbeUnder(T& node) {
        return Node<OffsetProbe>("Item", &node.owner());
    }
    static void ExpectPlaces(const std::vector<plat::Vec3>& actual, const std::vector<plat::Vec3>& expected,
                             const char* what) {
        // A failed ASSERT leaves only this helper, which keeps the loop from reading past the
        // shorter list. The calling test carries on with its next case.
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << what << ", item " << i;
            EXPECT_NEAR(actual[i].z, expected[i].z, 1e-4f) << what << ", item " << i;
        }
    }
};

TEST_F(PlacementTest, AFixedJumpPlacesRepetitionsPlusOneCopiesAlongItsParabola) {
    struct Case {
        const char* name;
        int repetitions;
        float startOffset, endOffset, offset;
        std::vector<plat::Vec3> expected;
    };
    // For a fraction t the item sits at z = 12t and y = 12t(1 - t). In the trimmed case t is 0.25,
    // 0.5 and 0.75, which gives z 3, 6 and 9. The offset of 0.5 then takes away half the distance,
    // 6, leaving -3, 0 and 3.
    const Case cases[] = {
        {"start, middle and end", 2, 0.0f, 0.0f, 0.0f, {{0, 0, 0}, {0, 3, 6}, {0, 0, 12}}},
        {"trimmed ends, shifted back", 2, 0.25f, 0.25f, 0.5f, {{0, 2.25f, -3}, {0, 3, 0}, {0, 2.25f, 3}}},
        // No repetitions would divide by zero: one copy at the start instead of NaN places.
        {"no repetitions", 0, 0.25f, 0.0f, 0.0f, {{0, 2.25f, 3}}},
        {"negative repetitions", -1, 0.0f, 0.0f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        auto& curve = Node<CurveFixedJumpData>("Arc");
        curve._repetitions = c.repetitions;
        curve._distance = 12.0f;
        curve._height = 3.0f;
        curve._startOffset = c.startOffset;
        curve._endOffset = c.endOffset;
        curve._offset = c.offset;
        OffsetProbe& item = ProbeUnder(curve);
        // The node starts hidden so that the check below proves Spawn shows it, even when it
        // places no items.
        curve.owner().set_active(false);
        Spawn(curve, {0.0f, 1.0f, 100.0f});
        EXPECT_TRUE(curve.owner().active_self()) << c.name;
        std::vector<plat::Vec3> expected = c.expected;
        // The cases are written relative to the node, while the probe receives places with the
        // walk's offset already added.
        for (plat::Vec3& e : expected) e += plat::Vec3(0.0f, 1.0f, 100.0f);
        ExpectPlaces(item.Offsets, expected, c.name);
    }
}

TEST_F(PlacementTest, AJumpCurveFollowsTheSpeedThePlayerHasAtTheNode) {
    // The 3 has to equal the jump height the curve uses, or every expected place would be off.
    const float duration = JumpUtils::JumpTime(3.0f, movement._gravity);
    const float endLength = movement._speedEnd * duration;
    const float startLength = movement._speedStart * duration;
    auto height = [&](float g) { return JumpUtils::EvaluateJump(movement._gravity, duration, duration * g); };
    struct Case {
        const char* name;
        float nodeZ;
        int repetitionsMin, repetitionsMax;
        float startOffset, endOffset;
        std::vector<plat::Vec3> expected;
    };
    // At the end speed five items stand at quarters of the jump. At the start speed the count
    // falls to the minimum of 1, and the item goes midway between the trimmed ends: 0.2 and 1 -
    // 0.4 = 0.6 give 0.4.
    const Case cases[] = {
        {"five items at the end speed",
         100000.0f,
         1,
         5,
         0.0f,
         0.0f,
         {{0, height(0), 0},
          {0, height(0.25f), endLength * 0.25f},
          {0, height(0.5f), endLength * 0.5f},
          {0, height(0.75f), endLength * 0.75f},
          {0, height(1), endLength}}},
        {"one item at the start speed sits midway", 0.0f, 1, 5, 0.2f, 0.4f, {{0, height(0.4f), startLength * 0.4f}}},
        {"a count of 0 places nothing", 0.0f, 0, 0, 0.0f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        auto& curve = Node<CurveLevelData>("Jump");
        // The speed is looked up from the node's own position, not from the walk's offset, which
        // stays at zero here. For that reason nodeZ does not appear in the expected places.
        curve.transform().set_position({0.0f, 0.0f, c.nodeZ});
        curve._repetitionsMin = c.repetitionsMin;
        curve._repetitionsMax = c.repetitionsMax;
        curve._startOffset = c.startOffset;
        curve._endOffset = c.endOffset;
        OffsetProbe& item = ProbeUnder(curve);
        curve.owner().set_active(false);
        Spawn(curve);
        EXPECT_TRUE(curve.owner().active_self()) << c.name;
        ExpectPlaces(item.Offsets, c.expected, c.name);
    }
}

TEST_F(PlacementTest, APickupMarkerKnowsWhetherItSitsInACurve) {
    auto& arc = Node<CurveFixedJumpData>("Arc");
    // A plain object lies between the arc and the coin, so looking only at the coin's direct
    // parent would miss the curve.
    plat::SceneObject& group = harness.engine().create_object("Group", &arc.transform());
    auto& inArc = Node<CurvePickupData>("Coin", &group);
    auto& alone = Node<CurvePickupData>("Coin");
    Spawn(inArc);
    Spawn(alone);
    EXPECT_TRUE(inArc.IsInCurve);
    EXPECT_FALSE(alone.IsInCurve);
}

TEST_F(PlacementTest, EntityLevelDataDeletesTheEntitiesItMadeAndOnlyThose) {
    auto& node = Node<EntityLevelData>("Barrier");
    node.owner().add_component<ConvertToEntity>();
    Spawn(node);
    Spawn(node);
    ASSERT_EQ(node._instancesEntities.size(), 2u);
    plat::ecs::Entity first = plat::ecs::kNoEntity;
    ASSERT_TRUE(node._instancesEntities.front().unpack(world, first));
    world.del_entity(first);                             // someone else took it
    const plat::ecs::Entity other = world.new_entity();  // and its id comes back for another

    Despawn(node);
    EXPECT_TRUE(node._instancesEntities.empty());
    EXPECT_TRUE(world.is_alive(other)) << "a recycled id is not the entity that was made";
    // Two entities were made, one was deleted and one unrelated one was added. Despawn removes the
    // remaining one of its own and leaves just the unrelated one.
    EXPECT_EQ(world.alive_count(), 1);
}

TEST_F(PlacementTest, SceneryWithSkipFlagsHidesBesideLevelChunksThatCarryThem) {
    auto& toggle = Node<EnvironmentChunkFlagsToggleData>("Poles");
    toggle._skipEnvironmentFlags = ChunkEnvironmentFlags::NoVerticalEnvironment;
    SpawnProbe& poles = Probe("Pole", toggle.owner());
    ChunkTemplate chunk("Tunnel", 90.0f);
    // The toggle compares its skip flags with those of the last spawned level chunk, so this has
    // to be set before the walk.
    level.LastSpawned = plat::Handle<LevelChunkData>(chunk.data);

    // The extra Transition flag shows that the chunk's flags need not equal the skip flags for the
    // scenery to hide.
    chunk.data._environmentFlags = ChunkEnvironmentFlags::NoVerticalEnvironment | ChunkEnvironmentFlags::Transition;
    Spawn(toggle);
    EXPECT_FALSE(toggle.owner().active_self());
    EXPECT_TRUE(log.empty()) << "nothing below it spawns";

    chunk.data._environmentFlags = ChunkEnvironmentFlags::NoHorizontalEnvironment;
    Spawn(toggle);
    EXPECT_TRUE(toggle.owner().active_self());
    EXPECT_EQ(log, std::vector<std::string>{"Pole@0,0"});
    (void)poles;
}

}  // namespace
}  // namespace zarn::tubeway2::testing
