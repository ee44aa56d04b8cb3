/*
 * Checks the conditions that decide whether a section may be used, each comparing a number from
 * the level, the run or the profile with an authored value. The fixture provides the level, the
 * shared data and a section, and tests write the counters directly before calling Evaluate. Counts
 * are saved per section, so the section's address is the key and a missing entry means zero. The
 * last test covers the section itself, which combines the answers of its conditions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "level/conditions/bounced_condition.hpp"
#include "level/conditions/chunk_spawned_count_condition.hpp"
#include "level/conditions/section_spawned_count_condition.hpp"
#include "level/conditions/spawn_distance_condition.hpp"
#include "level/conditions/stomped_condition.hpp"
#include "level/conditions/tutorial_step_condition.hpp"
#include "level/support/section_rules_fixture.hpp"

namespace zarn::tubeway2::testing {
namespace {

using ConditionsTest = SectionRulesTest;

TEST_F(ConditionsTest, ChunkSpawnedCountComparesTheChunksPlacedSinceTheSavedCount) {
    struct Case {
        std::int32_t chunkSpawnCount;
        std::optional<std::int32_t> saved;
        Operation operation;
        float value;
        bool expected;
    };
    // The compared value is the current count minus the saved one: 17 - 10 = 7 is below 8, while
    // 18 - 10 = 8 reaches it. The difference may be negative, as in 5 - 9 = -4.
    const Case cases[] = {
        // Never saved: the whole count since the generation entity was made.
        {0, std::nullopt, Operation::More, 0.0f, false},
        {1, std::nullopt, Operation::More, 0.0f, true},
        {17, 10, Operation::MoreOrEqual, 8.0f, false},
        {18, 10, Operation::MoreOrEqual, 8.0f, true},
        {5, 9, Operation::Less, 0.0f, true},
        // A saved count far ahead must not wrap the difference around.
        {INT32_MIN, INT32_MAX, Operation::Less, 0.0f, true},
    };
    auto& condition = Add<ChunkSpawnedCountCondition>();
    condition._section = &section;
    for (const Case& c : cases) {
        level.ChunkSpawnCount = c.chunkSpawnCount;
        // Clearing first makes the rows without a saved count truly have no entry, instead of
        // inheriting one from the row before.
        level.LevelGenerationDBs.SectionChunkSpawnCountDB.clear();
        // The extreme row needs a type wider than 32 bits: the true difference is -4294967295, but
        // wrapped to 32 bits it would be 1 and no longer less than 0.
        if (c.saved) level.LevelGenerationDBs.SectionChunkSpawnCountDB[&section] = *c.saved;
        condition._operation = c.operation;
        condition._value = c.value;
        EXPECT_EQ(condition.Evaluate(level, shared), c.expected)
            << "count " << c.chunkSpawnCount << ", saved " << c.saved.value_or(-1) << ", value " << c.value;
    }
}

TEST_F(ConditionsTest, SectionSpawnedCountComparesTheSavedUses) {
    auto& condition = Add<SectionSpawnedCountCondition>();
    condition._section = &section;
    condition._operation = Operation::Equal;
    condition._value = 0.0f;
    EXPECT_TRUE(condition.Evaluate(level, shared)) << "a section never used counts 0 uses";

    level.LevelGenerationDBs.SectionSpawnCountDB[&section] = 2;
    condition._value = 2.0f;
    EXPECT_TRUE(condition.Evaluate(level, shared));
    // With 2 saved uses and a value of 2, changing just the operator must turn the answer around.
    condition._operation = Operation::NotEqual;
    EXPECT_FALSE(condition.Evaluate(level, shared));
}

TEST_F(ConditionsTest, SectionsKeepTheirOwnCounts) {
    auto otherObject = plat::SceneObject::create_detached("Other");
    BaseSection& other = otherObject->add_component<BaseSection>();
    // The entry for the other section is the only one in the map, so the lookup has to go by key
    // and find nothing for this section.
    level.LevelGenerationDBs.SectionSpawnCountDB[&other] = 3;

    auto& condition = Add<SectionSpawnedCountCondition>();
    condition._section = &section;
    condition._operation = Operation::Equal;
    condition._value = 0.0f;
    EXPECT_TRUE(condition.Evaluate(level, shared)) << "another section's uses must not count for this one";
}

TEST_F(ConditionsTest, ACounterConditionWithoutItsSectionFailsAndSaysWhere) {
    auto& chunkCount = Add<ChunkSpawnedCountCondition>();
    auto& sectionCount = Add<SectionSpawnedCountCondition>();
    chunkCount._operation = sectionCount._operation = Operation::MoreOrEqual;  // would hold with a section

    EXPECT_FALSE(chunkCount.Evaluate(level, shared));
    EXPECT_FALSE(sectionCount.Evaluate(level, shared));
    // The warning names both the condition type and the object it sits on, which is how a missing
    // reference is located in the content.
    EXPECT_TRUE(log.contains("The target section is null in ChunkSpawnedCountCondition on Section"));
    EXPECT_TRUE(log.contains("The target section is null in SectionSpawnedCountCondition on Section"));
    // One warning comes from each evaluation, so two calls give two, and the destroyed section
    // below adds a third.
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 2u);

    // A section destroyed after authoring reads as missing too.
    auto goneObject = plat::SceneObject::create_detached("Gone");
    BaseSection& gone = goneObject->add_component<BaseSection>();
    sectionCount._section = &gone;
    // The pointer was valid when it was assigned. The condition must find out at evaluation time
    // that its target is gone.
    gone.destroy();
    EXPECT_FALSE(sectionCount.Evaluate(level, shared));
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 3u);
}

TEST_F(ConditionsTest, SpawnDistanceComparesWhereTheNextChunkStarts) {
    auto& condition = Add<SpawnDistanceCondition>();
    condition._operation = Operation::MoreOrEqual;
    condition._value = 300.0f;
    // Just below the limit, to show that the distance is compared with its fraction and not
    // rounded up to 300.
    level.LastSpawnedZ = 299.5f;
    EXPECT_FALSE(condition.Evaluate(level, shared));
    level.LastSpawnedZ = 300.0f;
    EXPECT_TRUE(condition.Evaluate(level, shared));
}

TEST_F(ConditionsTest, TutorialStepTakesTheFurtherOfProfileAndRun) {
    struct Case {
        std::int32_t profile, run;
        bool expected;
    };
    // The larger step is compared with 3: max(3, 1) passes whichever side holds the 3, while
    // max(1, 2) = 2 does not.
    const Case cases[] = {{3, 1, true}, {1, 3, true}, {1, 2, false}, {0, 0, false}};
    auto& condition = Add<TutorialStepCondition>();
    condition._operation = Operation::MoreOrEqual;
    condition._value = 3;
    for (const Case& c : cases) {
        shared.Profile->SetTutorialStep(c.profile);
        shared.Run->TutorialStep = c.run;
        EXPECT_EQ(condition.Evaluate(level, shared), c.expected) << "profile " << c.profile << ", run " << c.run;
    }
}

TEST_F(ConditionsTest, BouncedAndStompedCompareTheRunsCounts) {
    auto& bounced = Add<BouncedCondition>();
    auto& stomped = Add<StompedCondition>();
    bounced._operation = stomped._operation = Operation::More;
    bounced._value = stomped._value = 2;

    // The two counts lie on either side of the limit: 3 > 2 holds and 2 > 2 does not, so reading
    // the wrong counter would flip an answer.
    shared.Run->BouncedTimes = 3;
    shared.Run->StompedTimes = 2;
    EXPECT_TRUE(bounced.Evaluate(level, shared));
    EXPECT_FALSE(stomped.Evaluate(level, shared)) << "the stomp count is its own, not the bounce count";

    stomped._operation = static_cast<Operation>(17);
    EXPECT_FALSE(stomped.Evaluate(level, shared)) << "an unknown operation never holds";
}

// Counts its evaluations and answers as told.
class ScriptedCondition final : public Condition {
public:
    bool Answer = true;
    // Mutable because Evaluate is const, yet has to count its calls.
    mutable int Evaluations = 0;
    bool Evaluate(const LevelGenerationComponent&, const SharedData&) const override {
        ++Evaluations;
        return Answer;
    }
};

TEST_F(ConditionsTest, AllConditionsAreEvaluatedEvenAfterOneFailed) {
    auto& first = Add<ScriptedCondition>();
    auto& second = Add<ScriptedCondition>();
    first.Answer = false;
    // The failing condition comes first, so a loop that stopped at the first failure would leave
    // the second with 0 evaluations.
    section._conditions = {&first, &second};

    EXPECT_FALSE(section.Evaluate(level, shared));
    EXPECT_EQ(second.Evaluations, 1) << "a later condition may draw, so it runs whatever came before";

    section._conditions.clear();
    EXPECT_TRUE(section.Evaluate(level, shared)) << "no conditions: always a candidate";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
