/*
 * Applies the effects that write generation counters or the run record, and checks both the stored
 * value and the draws taken. The level's randomizer has a twin with the same seed: a test steps
 * the twin by the draws it expects and then compares the next value of both. A saved chunk count
 * is an absolute number of placed chunks, which a condition later compares with the current number
 * to hold a section back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "level/conditions/chunk_spawned_count_condition.hpp"
#include "level/effects/bounced_effect.hpp"
#include "level/effects/save_chunk_spawned_count_effect.hpp"
#include "level/effects/save_section_spawned_count_effect.hpp"
#include "level/effects/tutorial_step_effect.hpp"
#include "level/support/draw_count.hpp"
#include "level/support/section_rules_fixture.hpp"

namespace zarn::tubeway2::testing {
namespace {

class EffectsTest : public SectionRulesTest {
protected:
    // The seed must equal the twin's, or comparing the two sequences says nothing about the number
    // of draws.
    EffectsTest() { level.Randomizer = FreshRandomizer(7); }

    // The same sequence as the generation's randomizer, to count its draws against.
    std::shared_ptr<common::DeterministicRandomizer> twin = FreshRandomizer(7);
};

// Equal bounds leave nothing to chance, 40 + 5 = 45, yet the draw is still taken, so the number of
// draws does not depend on the bounds a designer enters.
TEST_F(EffectsTest, SaveChunkSpawnedCountWithEqualBoundsSavesCountPlusBoundInOneDraw) {
    auto& effect = Add<SaveChunkSpawnedCountEffect>();
    effect._section = &section;
    effect._randomMin = effect._randomMax = 5;
    level.ChunkSpawnCount = 40;

    effect.Apply(level, shared);

    EXPECT_EQ(level.LevelGenerationDBs.SectionChunkSpawnCountDB.at(&section), 45);
    twin->Next();
    EXPECT_EQ(level.Randomizer->Next(), twin->Next()) << "exactly one draw, or the rest of the track shifts";
}

TEST_F(EffectsTest, SaveChunkSpawnedCountMakesTheSectionWaitForTheDrawnNumberOfChunks) {
    auto& effect = Add<SaveChunkSpawnedCountEffect>();
    auto& condition = Add<ChunkSpawnedCountCondition>();
    effect._section = condition._section = &section;
    // With 20 chunks placed and an exclusive upper bound, the drawn number is 8 to 12 and the
    // saved count 28 to 32.
    effect._randomMin = 8;
    effect._randomMax = 13;
    // MoreOrEqual with 0 asks whether the placed count has reached the saved one: one chunk short
    // fails, an equal count passes.
    condition._operation = Operation::MoreOrEqual;
    condition._value = 0.0f;
    level.ChunkSpawnCount = 20;

    effect.Apply(level, shared);
    const std::int32_t saved = level.LevelGenerationDBs.SectionChunkSpawnCountDB.at(&section);
    ASSERT_GE(saved, 28);
    ASSERT_LE(saved, 32) << "the upper bound is exclusive";

    level.ChunkSpawnCount = saved - 1;
    EXPECT_FALSE(condition.Evaluate(level, shared));
    level.ChunkSpawnCount = saved;
    EXPECT_TRUE(condition.Evaluate(level, shared)) << "a candidate again once the drawn number of chunks is placed";
}

TEST_F(EffectsTest, SaveChunkSpawnedCountSaturatesInsteadOfOverflowing) {
    auto& effect = Add<SaveChunkSpawnedCountEffect>();
    effect._section = &section;
    // The sum would be 10 above the largest 32-bit value; a wrapped, negative result would let the
    // section return at once.
    effect._randomMin = effect._randomMax = INT32_MAX;
    level.ChunkSpawnCount = 10;
    effect.Apply(level, shared);
    EXPECT_EQ(level.LevelGenerationDBs.SectionChunkSpawnCountDB.at(&section), INT32_MAX);
}

// The section has no entry at first, so the first use must start the count at 1.
TEST_F(EffectsTest, SaveSectionSpawnedCountAddsOneUsePerApply) {
    auto& effect = Add<SaveSectionSpawnedCountEffect>();
    effect._section = &section;
    effect.Apply(level, shared);
    effect.Apply(level, shared);
    EXPECT_EQ(level.LevelGenerationDBs.SectionSpawnCountDB.at(&section), 2);
}

TEST_F(EffectsTest, ACounterEffectWithoutItsSectionWritesNothingAndSaysWhere) {
    auto& chunkCount = Add<SaveChunkSpawnedCountEffect>();
    auto& sectionCount = Add<SaveSectionSpawnedCountEffect>();
    chunkCount.Apply(level, shared);
    sectionCount.Apply(level, shared);

    EXPECT_TRUE(level.LevelGenerationDBs.SectionChunkSpawnCountDB.empty());
    EXPECT_TRUE(level.LevelGenerationDBs.SectionSpawnCountDB.empty());
    EXPECT_TRUE(log.contains("The target section is null in SaveChunkSpawnedCountEffect on Section"));
    EXPECT_TRUE(log.contains("The target section is null in SaveSectionSpawnedCountEffect on Section"));
    // The twin has not been stepped, so equal values mean that the section is checked before the
    // draw.
    EXPECT_EQ(level.Randomizer->Next(), twin->Next()) << "no draw without a section";
}

TEST_F(EffectsTest, SaveChunkSpawnedCountWithoutARandomizerIsAClearError) {
    auto& effect = Add<SaveChunkSpawnedCountEffect>();
    // The section is set, so the missing randomizer is the only thing left that can make Apply
    // throw.
    effect._section = &section;
    level.Randomizer.reset();
    EXPECT_THROW(effect.Apply(level, shared), plat::InvalidOperationException);
}

// Both old values, 5 and 9, lie above the new ones, 2 and 0, so an effect that kept the larger
// value would fail. The effects run through the section's own list, not by direct calls.
TEST_F(EffectsTest, RunEffectsOverwriteTheRunRecord) {
    auto& tutorial = Add<TutorialStepEffect>();
    auto& bounced = Add<BouncedEffect>();
    tutorial._value = 2;
    bounced._value = 0;
    shared.Run->TutorialStep = 5;
    shared.Run->BouncedTimes = 9;
    section._effects = {&tutorial, &bounced};

    section.Process(level, shared);

    EXPECT_EQ(shared.Run->TutorialStep, 2) << "set, not raised";
    EXPECT_EQ(shared.Run->BouncedTimes, 0);
    EXPECT_EQ(shared.Profile->TutorialStep(), 0) << "the profile takes the run's step only when the run ends";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
