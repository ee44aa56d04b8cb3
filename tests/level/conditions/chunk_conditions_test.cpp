/*
 * Tests two section conditions that judge the last spawned chunk, one by its length and one by its
 * environment flags. Both work in the negative: they pass when the comparison does not hold or
 * when no skipped flag is present. Each test points the level's LastSpawned at a chunk template,
 * sets the condition's fields and evaluates it. A missing chunk is a normal case and reads as
 * length zero without flags.
 */
#include <gtest/gtest.h>

#include "level/conditions/chunk_environment_flags_condition.hpp"
#include "level/conditions/chunk_length_condition.hpp"
#include "level/model/support/chunk_template.hpp"
#include "level/support/section_rules_fixture.hpp"

namespace zarn::tubeway2::testing {
namespace {

using ChunkConditionsTest = SectionRulesTest;

TEST_F(ChunkConditionsTest, ChunkLengthPassesWhenTheLastChunksLengthDoesNotCompare) {
    struct Case {
        float length;
        Operation operation;
        float count;
        bool expected;
    };
    // Lengths are turned into units of 30 before comparing, and the result is then negated. 150
    // gives 5 units, 5 <= 4 is false, so the condition passes; 120 gives exactly 4 and fails.
    const Case cases[] = {
        {150.0f, Operation::LessOrEqual, 4.0f, true},  // longer than 4 units
        {120.0f, Operation::LessOrEqual, 4.0f, false},
        {90.0f, Operation::Equal, 4.0f, true},  // any length but exactly 4
        {120.0f, Operation::Equal, 4.0f, false},
        {135.0f, Operation::Equal, 4.0f, true},          // 4.5 units: the length is not floored
        {90.0f, static_cast<Operation>(6), 3.0f, true},  // an unknown operation always passes
    };
    auto& condition = Add<ChunkLengthCondition>();
    for (const Case& c : cases) {
        ChunkTemplate chunk("Chunk", c.length);
        // The template lives for one pass of the loop, so the pointer must be set again for each
        // case.
        level.LastSpawned = &chunk.data;
        condition._operation = c.operation;
        condition._environmentChunkCount = c.count;
        EXPECT_EQ(condition.Evaluate(level, shared), c.expected) << "length " << c.length << ", count " << c.count;
    }
}

TEST_F(ChunkConditionsTest, BeforeTheFirstChunkTheLastChunkReadsAsLengthZeroWithNoFlags) {
    auto& length = Add<ChunkLengthCondition>();
    length._operation = Operation::More;
    length._environmentChunkCount = 0.0f;
    auto& flags = Add<ChunkEnvironmentFlagsCondition>();
    // Skips even the Default flag, so a missing chunk passes only if it reads as having no flags
    // at all, not as a default chunk.
    flags._skipEnvironmentFlags = ChunkEnvironmentFlags::Default | ChunkEnvironmentFlags::NoEnvironment;

    EXPECT_TRUE(length.Evaluate(level, shared)) << "0 units is not more than 0";
    EXPECT_TRUE(flags.Evaluate(level, shared));

    // The same after a cleanup dropped the template, or when the template is gone.
    {
        // The inner scope destroys the template while LastSpawned still refers to it. The
        // conditions must notice this and fall back to the missing-chunk answers.
        ChunkTemplate chunk("Chunk", 90.0f);
        level.LastSpawned = &chunk.data;
    }
    EXPECT_TRUE(length.Evaluate(level, shared));
    EXPECT_TRUE(flags.Evaluate(level, shared));
}

TEST_F(ChunkConditionsTest, ChunkEnvironmentFlagsFailsWhenTheLastChunkCarriesASkippedFlag) {
    struct Case {
        ChunkEnvironmentFlags skip, chunk;
        bool expected;
    };
    // One common flag is enough to fail. In the second row the chunk carries an extra flag, in the
    // third the skip set does, and both still overlap.
    const Case cases[] = {
        {ChunkEnvironmentFlags{}, ChunkEnvironmentFlags::NoEnvironment, true},  // nothing skipped
        {ChunkEnvironmentFlags::NoVerticalEnvironment,
         ChunkEnvironmentFlags::NoVerticalEnvironment | ChunkEnvironmentFlags::Transition, false},
        {ChunkEnvironmentFlags::NoVerticalEnvironment | ChunkEnvironmentFlags::Transition,
         ChunkEnvironmentFlags::Transition, false},
        {ChunkEnvironmentFlags::NoHorizontalEnvironment, ChunkEnvironmentFlags::Default, true},
    };
    auto& condition = Add<ChunkEnvironmentFlagsCondition>();
    ChunkTemplate chunk("Chunk", 90.0f);
    level.LastSpawned = &chunk.data;
    for (const Case& c : cases) {
        condition._skipEnvironmentFlags = c.skip;
        // Changes the flags on the chunk that LastSpawned already refers to, so the condition has
        // to read them at evaluation time.
        chunk.data._environmentFlags = c.chunk;
        EXPECT_EQ(condition.Evaluate(level, shared), c.expected)
            << "skip " << static_cast<int>(c.skip) << ", chunk " << static_cast<int>(c.chunk);
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
