/*
 * Holds a seeded random generator to fixed output, so that a change to its algorithm or its
 * scaling shows up as a failed comparison. The generator hashes a state supplied by the caller and
 * writes each value back into the first element, which makes that state part of the sequence. The
 * tests give each generator a fresh state of four zeros, then check raw draws, the mapping to
 * integer and float ranges, and the rejection of unusable states.
 */
#include "core/hashing/deterministic_randomizer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/errors.hpp"

namespace zarn::common {
namespace {

// Makes a new vector on each call. Two generators on one state would overwrite each other's first
// element and both leave the expected sequence.
DeterministicRandomizer::State ZeroState() { return std::make_shared<std::vector<std::int32_t>>(4); }

TEST(DeterministicRandomizer, FollowsThePinnedSequences) {
    // Computed once with an independent implementation of the algorithm: the hash of the state,
    // written back into its first element.
    struct Case {
        std::int32_t seed;
        std::vector<std::uint32_t> values;
    };
    const Case cases[] = {
        {0, {0x8e022b3au, 0xc5161034u, 0xb3b55be4u, 0xc94652c8u, 0x53011f71u, 0x34a87b95u}},
        {1, {0x2ddf560eu, 0x287625f8u, 0xe3c8aa1au, 0xd8090014u, 0x9374c3bfu, 0x93728f6au}},
        {1337, {0x99448357u, 0xeae87436u, 0x861875f7u, 0x692266bfu, 0x5f08be46u, 0xea634b2bu}},
        {-1, {0x14cf1b84u, 0xfdd4e8ceu, 0x9cc9df52u, 0xe167900du, 0x2765bff1u, 0x818b45ffu}},
    };
    for (const Case& c : cases) {
        DeterministicRandomizer random(ZeroState(), c.seed);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(random.Next(), c.values[i]) << "seed " << c.seed << " draw " << i;
        }
    }
}

TEST(DeterministicRandomizer, WritesEachValueIntoTheCallersState) {
    auto state = ZeroState();
    DeterministicRandomizer random(state, 0);
    const std::uint32_t first = random.Next();
    // The state stores signed elements, so the value is cast back to compare the same 32 bits.
    EXPECT_EQ(static_cast<std::uint32_t>((*state)[0]), first);
    EXPECT_EQ((*state)[1], 0);
    EXPECT_EQ((*state)[3], 0);
}

// The columns are one sequence scaled in three ways. For seed 0 the first raw draw 0x8e022b3a is
// about 0.5547 of 2^32: times 10 gives 5.547 and so 5, while -3 + 0.5547 * 6 gives 0.328 and so 0.
TEST(DeterministicRandomizer, RangesScaleThePinnedSequence) {
    struct Case {
        std::int32_t seed;
        std::vector<std::int32_t> ints_0_10;
        std::vector<float> floats_0_1;
        std::vector<std::int32_t> ints_m3_3;
    };
    const Case cases[] = {
        {0,
         {5, 7, 7, 7, 3, 2, 8, 2},
         {0.5547205805778503f, 0.7698678970336914f, 0.7019860744476318f, 0.7862293124198914f, 0.3242358863353729f,
          0.20569583773612976f, 0.8025376200675964f, 0.2246144860982895f},
         {0, 1, 1, 1, -1, -1, 1, -1}},
        {42,
         {4, 0, 0, 8, 3, 8, 6, 1},
         {0.4879907965660095f, 0.08111915737390518f, 0.09564726054668427f, 0.8398080468177795f, 0.3540325164794922f,
          0.848361074924469f, 0.6308475136756897f, 0.10443122684955597f},
         {0, -2, -2, 2, 0, 2, 0, -2}},
    };
    for (const Case& c : cases) {
        // Three generators with equal seeds keep the draws in step. A single one would use up
        // three draws in each pass.
        DeterministicRandomizer ints(ZeroState(), c.seed);
        DeterministicRandomizer floats(ZeroState(), c.seed);
        DeterministicRandomizer signed_ints(ZeroState(), c.seed);
        for (std::size_t i = 0; i < c.ints_0_10.size(); ++i) {
            EXPECT_EQ(ints.Range(0, 10), c.ints_0_10[i]) << "seed " << c.seed << " draw " << i;
            EXPECT_EQ(floats.Range(0.0f, 1.0f), c.floats_0_1[i]) << "seed " << c.seed << " draw " << i;
            EXPECT_EQ(signed_ints.Range(-3, 3), c.ints_m3_3[i]) << "seed " << c.seed << " draw " << i;
        }
    }
}

TEST(DeterministicRandomizer, RangeEdgeCases) {
    struct IntCase {
        std::int32_t min, max;
        // Compared for equality, so both ends must really occur; 4000 draws make that happen for
        // these narrow ranges. The upper bound is exclusive, and cutting toward zero turns -2.5
        // into -2, so Range(-3, 3) spans -2 to 2.
        std::int32_t lowest, highest;  // bounds over many draws
    };
    const IntCase cases[] = {
        {0, 0, 0, 0}, {5, 5, 5, 5}, {0, 10, 0, 9}, {-3, 3, -2, 2}, {7, 8, 7, 7},
    };
    for (const IntCase& c : cases) {
        DeterministicRandomizer random(ZeroState(), 99);
        // Starts inverted, so the first draw sets both bounds.
        std::int32_t lo = INT32_MAX, hi = INT32_MIN;
        for (int i = 0; i < 4000; ++i) {
            const std::int32_t v = random.Range(c.min, c.max);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.lowest) << "Range(" << c.min << ", " << c.max << ")";
        EXPECT_EQ(hi, c.highest) << "Range(" << c.min << ", " << c.max << ")";
    }
    DeterministicRandomizer random(ZeroState(), 3);
    EXPECT_EQ(random.Range(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(random.Range(5.0f, 5.0f), 5.0f);
}

TEST(DeterministicRandomizer, TruncationTowardZeroDoublesTheChanceOfZero) {
    DeterministicRandomizer random(ZeroState(), 7);
    int counts[5] = {};
    const int draws = 60000;
    // Adding 2 maps the results -2 to 2 onto the indices 0 to 4.
    for (int i = 0; i < draws; ++i) counts[random.Range(-3, 3) + 2]++;
    // The range covers six intervals of length one, so each should collect about 10000 of the
    // 60000 draws. Zero takes two of them, about 20000.
    const double each = draws / 6.0;
    for (int v : {-2, -1, 1, 2}) EXPECT_NEAR(counts[v + 2], each, each * 0.05) << "value " << v;
    EXPECT_NEAR(counts[2], 2 * each, each * 0.1) << "zero collects both (-1, 0] and [0, 1)";
}

TEST(DeterministicRandomizer, SameSeedSameSequenceOtherSeedOtherSequence) {
    DeterministicRandomizer a(ZeroState(), 11), b(ZeroState(), 11), c(ZeroState(), 12);
    bool all_same_as_c = true;
    for (int i = 0; i < 16; ++i) {
        const auto va = a.Next();
        EXPECT_EQ(va, b.Next());
        // Single equal draws are allowed; only 16 matches in a row would fail the test. After the
        // first difference c is no longer drawn.
        all_same_as_c = all_same_as_c && va == c.Next();
    }
    EXPECT_FALSE(all_same_as_c);
}

// Each draw is written into the first element, so the state needs at least one. An empty vector
// and a null pointer are refused at construction, before any draw.
TEST(DeterministicRandomizer, RejectsAnEmptyState) {
    EXPECT_THROW(DeterministicRandomizer(std::make_shared<std::vector<std::int32_t>>(), 1), plat::ArgumentException);
    EXPECT_THROW(DeterministicRandomizer(nullptr, 1), plat::ArgumentException);
}

}  // namespace
}  // namespace zarn::common
