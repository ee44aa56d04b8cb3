/*
 * Builds a district with sub-districts under a detached root and checks which sub-district is
 * chosen, how many draws the choice costs and which pieces are listed for pre-pooling.
 * GetSubDistrict filters by conditions and returns the pick with the number of candidates;
 * PickSubDistrict asks it again when the pick repeats the previous one. Draws are counted by
 * comparing the level's randomizer with a fresh one of the same seed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/support/draw_count.hpp"
#include "level/support/scripted_rules.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {
namespace {

class EnvironmentDistrictTest : public ::testing::Test {
protected:
    EnvironmentDistrictTest() { level.Randomizer = FreshRandomizer(kSeed); }

    EnvironmentSubDistrict& Sub(const std::string& name, float weight = 1.0f) {
        plat::SceneObject& object = root->create_child(name);
        auto& sub = object.add_component<EnvironmentSubDistrict>();
        sub._weight = weight;
        district._subDistricts.emplace_back(sub);
        return sub;
    }
    // The returned condition counts its calls, so a test can tell whether it was asked at all and
    // not just what it answered.
    ScriptedCondition& ConditionOn(EnvironmentSubDistrict& sub, bool holds) {
        auto& condition = sub.owner().add_component<ScriptedCondition>();
        condition.Result = holds;
        sub._conditions.emplace_back(condition);
        return condition;
    }
    // Draws the generation made since the start.
    int DrawsMade() {
        // This takes a draw itself, so a second call would count one more. After 9 draws it takes
        // the tenth value, which the fresh twin reaches after 9 mismatches, giving 9.
        const std::uint32_t next = level.Randomizer->Next();
        const auto twin = FreshRandomizer(kSeed);
        for (int draws = 0; draws < 100; ++draws)
            if (twin->Next() == next) return draws;
        // Reached when none of the twin's first 100 values match, so no expected count can pass by
        // accident.
        return -1;
    }

    static constexpr std::int32_t kSeed = 5;

    plat::testing::LogCapture log;
    // Must stay above district: members are initialised in declaration order, and district refers
    // to a component living in this root.
    std::unique_ptr<plat::SceneObject> root = plat::SceneObject::create_detached("District");
    EnvironmentDistrict& district = root->add_component<EnvironmentDistrict>();
    LevelGenerationComponent level;
    SharedData shared;
};

// The failing condition comes first, so stopping at the first failure would leave the second
// uncalled and the sum at 1.
TEST_F(EnvironmentDistrictTest, OnlySubDistrictsWhoseConditionsAllHoldAreCandidates) {
    EnvironmentSubDistrict& closed = Sub("Closed");
    ScriptedCondition& first = ConditionOn(closed, false);
    ScriptedCondition& second = ConditionOn(closed, true);
    EnvironmentSubDistrict& open = Sub("Open");

    const auto [sub, candidates] = district.GetSubDistrict(level, shared);
    EXPECT_EQ(sub.try_get(), &open);
    EXPECT_EQ(candidates, 1);
    EXPECT_EQ(first.Calls + second.Calls, 2) << "every condition is evaluated, also after one failed";
    EXPECT_EQ(DrawsMade(), 0) << "a single candidate is returned without a draw";
}

TEST_F(EnvironmentDistrictTest, NoPassingSubDistrictGivesNone) {
    ConditionOn(Sub("Closed"), false);
    const auto [sub, candidates] = district.GetSubDistrict(level, shared);
    EXPECT_FALSE(sub);
    EXPECT_EQ(candidates, 0);
    EXPECT_FALSE(district.PickSubDistrict(level, shared, {}));
}

TEST_F(EnvironmentDistrictTest, ARepeatIsAskedAgainButAtMostEightTimes) {
    EnvironmentSubDistrict& town = Sub("Town");
    // With weight 0 it still counts as a candidate, which gives two of them and so keeps the
    // re-pick going, although each draw lands on Town.
    Sub("Fields", 0.0f);  // never drawn: without a bound the re-pick would never end
    const plat::Handle<EnvironmentSubDistrict> previous(town);

    EXPECT_EQ(district.PickSubDistrict(level, shared, previous).try_get(), &town);
    EXPECT_EQ(DrawsMade(), 9) << "the first ask and 8 re-picks";
    EXPECT_TRUE(log.contains("District District gave sub-district Town again after 8 re-picks"));
}

TEST_F(EnvironmentDistrictTest, ARepeatWithOneCandidateIsKeptWithoutAskingAgain) {
    EnvironmentSubDistrict& town = Sub("Town");
    // Fields is closed here, not just weightless, so one candidate remains. Asking again could
    // only give Town, so neither a draw nor a warning is due.
    ConditionOn(Sub("Fields"), false);
    EXPECT_EQ(district.PickSubDistrict(level, shared, plat::Handle<EnvironmentSubDistrict>(town)).try_get(), &town);
    EXPECT_EQ(DrawsMade(), 0);
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 0u);
}

// The same piece is listed four times, as a chunk and as the start chunk of both sub-districts,
// and must still come out as one entry with an amount of 1.
TEST_F(EnvironmentDistrictTest, ThePrepoolListNamesEachPieceOnce) {
    auto piece = plat::SceneObject::create_detached("Tree");
    auto& tree = piece->add_component<EnvironmentChunkData>();
    for (EnvironmentSubDistrict* sub : {&Sub("Town"), &Sub("Fields")}) {
        EnvironmentChunkDataWeighted entry;
        entry._environmentChunkData = plat::Handle<EnvironmentChunkData>(tree);
        sub->_chunks.push_back(entry);
        sub->_startChunk = plat::Handle<EnvironmentChunkData>(tree);
    }
    const std::vector<EnvironmentChunkPrePoolable> prepool = district.GetPrepoolChunks();
    ASSERT_EQ(prepool.size(), 1u);
    EXPECT_EQ(prepool.front().Data().try_get(), &tree);
    EXPECT_EQ(prepool.front().PrePoolAmount(), 1);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
