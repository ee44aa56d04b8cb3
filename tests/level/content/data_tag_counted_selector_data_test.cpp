/*
 * Checks a selector that chooses among children by tag and by how often each tag has already come.
 * A listed tag may repeat up to a count that grows with the speed at the spawn position, while an
 * unlisted one comes once. When no tag has any allowance left, the counts reset and the round
 * begins again. Choices runs several spawn and despawn pairs and returns the chosen children as a
 * string of letters.
 */
#include "level/content/data_tag_counted_selector_data.hpp"

#include <gtest/gtest.h>

#include "content_tree_fixture.hpp"
#include "level/content/repeater_data.hpp"

namespace zarn::tubeway2::testing {
namespace {

class DataTagCountedSelectorDataTest : public ContentTreeTest {
protected:
    static constexpr common::DataTag Listed{11};
    static constexpr common::DataTag Unlisted{22};

    DataTagCountedSelectorDataTest() {
        selector._childrenTags = {Listed, Unlisted};
        Probe("L", selector.owner());
        Probe("U", selector.owner());
        // Listed may come once at the start speed and three times at the end speed.
        data.RepeatedTags.push_back({Listed, 1, 3});
    }

    // The children chosen by n spawn walks at track z.
    std::string Choices(int n, float z) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            log.clear();
            Spawn(selector, {0.0f, 0.0f, z});
            // The first letter of the probe's name identifies the child. It is read before
            // Despawn, which adds a line starting with "-".
            out += log.back().front();
            Despawn(selector);
        }
        return out;
    }

    DataTagCountedSelectorData& selector = Node<DataTagCountedSelectorData>("Counted");
};

TEST_F(DataTagCountedSelectorDataTest, AListedTagMayComeAgainAsOftenAsTheSpeedAllows) {
    struct Case {
        float z;
        const char* expected;
        const char* speed;
    };
    // Start speed 18 at z 0; about 27.3 at z 2300 (half way); the end speed 36 is passed by z 6000.
    const Case cases[] = {
        {0.0f, "LULUL", "start: once between resets"},
        {2300.0f, "LLULL", "middle: twice"},
        {6000.0f, "LLLUL", "end: three times"},
    };
    for (const Case& c : cases) {
        // Counts left by one case would shift the next: the first ends with Listed at 1, so the
        // second would give "LULLU" instead of "LLULL".
        level.LevelGenerationDBs.SpawnedCounts.clear();
        EXPECT_EQ(Choices(5, c.z), c.expected) << c.speed;
    }
}

TEST_F(DataTagCountedSelectorDataTest, WhenNoTagMayComeEveryCountResetsAndChildZeroSpawns) {
    // This picks L and then U, which uses up both allowances at z 0.
    Choices(2, 0.0f);
    auto& counts = level.LevelGenerationDBs.SpawnedCounts;
    ASSERT_EQ(counts[Listed], 1);
    ASSERT_EQ(counts[Unlisted], 1);
    EXPECT_EQ(Choices(1, 0.0f), "L");
    EXPECT_EQ(counts[Listed], 1);
    EXPECT_EQ(counts[Unlisted], 0);
}

TEST_F(DataTagCountedSelectorDataTest, TheChoiceHoldsFromSpawnToDespawnUnderARepeater) {
    auto& repeater = Node<RepeaterData>("Repeater");
    repeater._repetitions = 3;
    // Node links only at creation, and the selector was made at the scene root, so its transform
    // and the child list are both set by hand.
    selector.owner().transform().set_parent(&repeater.owner().transform());
    repeater._children.emplace_back(selector);
    Spawn(repeater);
    EXPECT_EQ(log, (std::vector<std::string>{"L@0,0", "L@0,0", "L@0,0"}));
    EXPECT_EQ(level.LevelGenerationDBs.SpawnedCounts[Listed], 1) << "the count rises once per walk";
}

TEST_F(DataTagCountedSelectorDataTest, EqualStartAndEndSpeedsKeepTheStartCount) {
    // With no span between the speeds there is no fraction to scale by, so the limit stays at 2
    // and never moves towards 9.
    movement._speedEnd = movement._speedStart;
    data.RepeatedTags = {{Listed, 2, 9}};
    EXPECT_EQ(Choices(3, 0.0f), "LLU");
}

TEST_F(DataTagCountedSelectorDataTest, BadAuthoringEndsTheWalkWithAnError) {
    auto& noTags = Node<DataTagCountedSelectorData>("NoTags");
    EXPECT_THROW(Spawn(noTags), plat::InvalidOperationException);
    // It has a tag but no child at that tag's index.
    auto& noChild = Node<DataTagCountedSelectorData>("NoChild");
    noChild._childrenTags = {Unlisted};
    EXPECT_THROW(Spawn(noChild), plat::InvalidOperationException);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
