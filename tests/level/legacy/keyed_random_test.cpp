/*
 * Checks a random generator whose results depend on its seed, its origin and the key passed in,
 * not on how many draws came before. The tests cover the key arithmetic, the hash of a key and the
 * step from hash to range, then what rests on those draws: indices, shuffles, redraws and weighted
 * picks. A fresh generator starts from a fixed seed, so the tests that count how draws spread get
 * the same counts on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <set>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/random/determinism_key.hpp"
#include "level/legacy/random/weighted_utilities.hpp"
#include "level/legacy/random/xx_hash.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "platform/base/hash.hpp"

namespace zarn::gamecore::testing {
namespace {

struct Weighted final : IWeighted {
    explicit Weighted(float w) : weight(w) {}
    float Weight() const override { return weight; }
    float weight;
};

class KeyedRandom : public LegacyTest {};

TEST_F(KeyedRandom, EqualSeedsAndOriginsGiveEqualValuesForEqualKeysInAnyOrder) {
    ZarnRandomInstance a;
    ZarnRandomInstance b;
    a.SetRandomOrigin(DeterminismKey(2, 30, 0, 600));
    b.SetRandomOrigin(DeterminismKey(2, 30, 0, 600));
    std::vector<DeterminismKey> keys;
    for (std::int32_t i = 0; i < 8; ++i) keys.emplace_back(i, i * 3, -i, 7);
    std::vector<std::int32_t> forward;
    for (const DeterminismKey& key : keys) forward.push_back(a.Range(key, 0, 1000));
    std::vector<std::int32_t> backward(keys.size());
    // Walks the same keys from last to first; a generator that advanced hidden state per draw
    // would fail here. The test runs before the decrement, so the unsigned index ends after 0
    // without being used wrapped.
    for (std::size_t i = keys.size(); i-- > 0;) {
        backward[i] = b.Range(keys[i], 0, 1000);
        EXPECT_EQ(b.RangeFloat(keys[i], -1.0f, 1.0f), a.RangeFloat(keys[i], -1.0f, 1.0f));
    }
    EXPECT_EQ(forward, backward);
    EXPECT_GT(std::set<std::int32_t>(forward.begin(), forward.end()).size(), 1u) << "and keys tell values apart";

    b.SetSeed(99);
    EXPECT_NE(b.NextHash(keys[0]), a.NextHash(keys[0])) << "another seed, other values";
    // The seed goes back to that of a first, so the origin is the one difference left for the next
    // check.
    b.SetSeed(a.Seed());
    b.SetRandomOrigin(DeterminismKey(2, 31, 0, 600));
    EXPECT_NE(b.NextHash(keys[0]), a.NextHash(keys[0])) << "another origin, other values";
}

// A max equal to or below min counts as empty, so reversed bounds give min too. In the last case
// 16777217 has no single precision form (it rounds to 16777216), so the result has to be the
// integer argument itself, not a value converted back from float.
TEST_F(KeyedRandom, EmptyRangesGiveTheMinWithoutHashing) {
    const ZarnRandomInstance random;
    const DeterminismKey key(5);
    EXPECT_EQ(random.Range(key, 5, 5), 5);
    EXPECT_EQ(random.Range(key, 7, 3), 7);
    EXPECT_EQ(random.RangeFloat(key, 2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.RangeFloat(key, 4.0f, -1.0f), 4.0f);
    // Ints that single precision makes equal are an empty range too.
    EXPECT_EQ(random.Range(key, 16777217, 16777216), 16777217);
}

TEST_F(KeyedRandom, TheStepFromHashToValueReachesBothEnds) {
    struct Case {
        std::uint32_t hash;
        float min, max, expected;
    };
    // Both ends are inclusive: hash 0 gives min and the largest hash gives max exactly. 2147483648
    // is half of 2^32, so 0 to 10 gives 5. Because max can be reached, a draw up to a count needs
    // the clamp of IndexFromDraw.
    const Case cases[] = {
        {0u, 0.0f, 1.0f, 0.0f},           {4294967295u, 0.0f, 1.0f, 1.0f},  {0u, -3.0f, 7.5f, -3.0f},
        {4294967295u, -3.0f, 7.5f, 7.5f}, {2147483648u, 0.0f, 10.0f, 5.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZarnRandomInstance::ValueFromHash(c.hash, c.min, c.max), c.expected)
            << c.hash << " in [" << c.min << ", " << c.max << "]";
}

TEST_F(KeyedRandom, KeysAddOffsetsShareTheirArrayAndRoundHalvesToEven) {
    // Offsets add up component by component, but the object key is taken from the right operand:
    // 4, not 13.
    const DeterminismKey sum = DeterminismKey(9, 1, 2, 3) + DeterminismKey(4, 10, 20, 30);
    EXPECT_EQ(sum.ObjectKey(), 4);
    EXPECT_EQ(sum.ToString(), "O: 4 X: 11 Y: 22 Z: 33");
    EXPECT_EQ(DeterminismKey(1, 2, 3, 4).ToString(), "O: 1 X: 2 Y: 3 Z: 4");
    // 16777216 + 1 is a tie between two floats and rounds to the even one, so the added 1 is lost.
    EXPECT_EQ((DeterminismKey(0, 16777216, 0, 0) + DeterminismKey(0, 1, 0, 0)).XOffset(), 16777216)
        << "the sum goes through single precision";

    DeterminismKey key(1);
    key.Set(0.5f, 1.5f, -2.5f);
    EXPECT_EQ(key.ToString(), "O: 1 X: 0 Y: 2 Z: -2");
    key.Set(2.4f, 2.6f, -0.5f);
    EXPECT_EQ(key.ToString(), "O: 1 X: 2 Y: 3 Z: 0");

    DeterminismKey copy = key;
    // Writing through a copy changes the original, so code that wants to vary a key needs a new
    // one and not a copy by assignment.
    copy.SetZ(40);
    EXPECT_EQ(key.ZOffset(), 40) << "copies share one array";
    EXPECT_TRUE(key.IsValid());
    EXPECT_FALSE(DeterminismKey().IsValid());
    EXPECT_TRUE(DeterminismKey().GetKey().empty());
    ASSERT_EQ(key.GetKey().size(), 4u);
}

TEST_F(KeyedRandom, NextHashIsXxHash32OfTheSumsSixteenLittleEndianBytes) {
    const ZarnRandomInstance random;  // seed 1337, origin (0; 0, 0, 0)
    for (const DeterminismKey& key :
         {DeterminismKey(0), DeterminismKey(1, 2, 3, 4), DeterminismKey(-5, 70000, -1, 9)}) {
        std::uint8_t bytes[16];
        // The expected bytes are built by shifts, so they don't depend on the byte order of the
        // host. 70000 is 0x00011170 and gives 70 11 01 00; -5 is made unsigned first and gives FB
        // FF FF FF.
        const std::int32_t words[4] = {key.ObjectKey(), key.XOffset(), key.YOffset(), key.ZOffset()};
        for (int i = 0; i < 4; ++i)
            for (int b = 0; b < 4; ++b)
                bytes[i * 4 + b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(words[i]) >> (8 * b));
        EXPECT_EQ(random.NextHash(key), plat::xxh32(bytes, 1337)) << key.ToString();
        EXPECT_EQ(random.Value(key), random.NextHash(key));
    }
    const XXHash hash(1337);
    const std::int32_t one[] = {77};
    EXPECT_EQ(hash.GetHash(77), hash.NextHash(one));
    EXPECT_EQ(hash.Range(one, 2.0f, 4.0f), 2.0f + 2.0f * hash.Value01(one));
}

TEST_F(KeyedRandom, DrawsUsedAsIndicesNeverPassTheEnd) {
    EXPECT_EQ(ZarnRandomInstance::IndexFromDraw(3, 3), 2u) << "a draw of the count is the last element";
    EXPECT_EQ(ZarnRandomInstance::IndexFromDraw(1, 3), 1u);
    // A count of 0 gives 0 and doesn't wrap around to a huge index, yet 0 is no valid index into
    // an empty list; RandomElement throws for that case.
    EXPECT_EQ(ZarnRandomInstance::IndexFromDraw(0, 0), 0u);

    ZarnRandomInstance random;
    const std::vector<int> items{10, 20, 30};
    std::vector<int> seen(3, 0);
    for (std::int32_t k = 0; k < 300; ++k) {
        const DeterminismKey key(k);
        const std::size_t index = random.RandomElementIndex(key, items.size());
        ASSERT_LT(index, items.size());
        ++seen[index];
        EXPECT_EQ(random.RandomElement(key, items), items[index]);
    }
    // 300 keys over 3 items make about 100 each, so 50 leaves wide room.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 50; })) << "and spread over all";
    const std::vector<int> none;
    EXPECT_THROW(random.RandomElement(DeterminismKey(1), none), plat::ArgumentException);
}

TEST_F(KeyedRandom, ShufflingIsAPermutationFixedByTheKey) {
    ZarnRandomInstance random;
    std::vector<int> first(10);
    std::iota(first.begin(), first.end(), 0);
    std::vector<int> second = first;
    random.Shuffle(DeterminismKey(3), first);
    random.Shuffle(DeterminismKey(3), second);
    EXPECT_EQ(first, second);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
}

TEST_F(KeyedRandom, NoRepeatsRedrawsBoundedAndKeepsASingleElement) {
    ZarnRandomInstance random;
    const std::vector<int> one{4};
    EXPECT_EQ(random.RandomElementNoRepeats(DeterminismKey(1), one, 4), 4) << "the only element, even if last";
    // Redrawing until the value differs would never end on this list.
    const std::vector<int> same{4, 4, 4};
    EXPECT_EQ(random.RandomElementNoRepeats(DeterminismKey(1), same, 4), 4) << "every element is the last: it stops";
    const std::vector<int> items{1, 2, 3};
    const DeterminismKey key(8);
    // The first draw for the key is the same in each round, so one of the three values of last
    // collides with it and forces a redraw. That redraw has to work on separate storage, or the
    // shared array would show a changed Z here.
    for (const int last : items) {
        EXPECT_NE(random.RandomElementNoRepeats(key, items, last), last);
        EXPECT_EQ(key.ZOffset(), 0) << "the redraws move a copy of the key";
    }
}

TEST_F(KeyedRandom, WeightedPicksFollowTheWeightsAndGiveNoneForNoWeight) {
    ZarnRandomInstance random;
    Weighted light(1.0f), heavy(3.0f), zero(0.0f);
    const std::vector<const Weighted*> items{&light, &heavy};
    int heavyPicks = 0;
    for (std::int32_t k = 0; k < 400; ++k) {
        const Weighted* pick = random.GetWeightedRandom(DeterminismKey(k), items);
        ASSERT_NE(pick, nullptr);
        heavyPicks += pick == &heavy;
        EXPECT_EQ(random.GetWeightedRandom(DeterminismKey(k), items), pick) << "keyed";
    }
    // Weight 3 of 4 in total makes about 300 of 400 picks; the bounds allow 60 either way.
    EXPECT_GT(heavyPicks, 240);
    EXPECT_LT(heavyPicks, 360);
    const std::vector<const Weighted*> weightless{&zero, &zero};
    EXPECT_EQ(random.GetWeightedRandom(DeterminismKey(1), weightless), nullptr);
    EXPECT_EQ(WeightedUtilities::GetWeightedRandom(weightless), nullptr);
    // This draw takes no key, so its result is predictable only because one item holds all the
    // weight.
    EXPECT_EQ(WeightedUtilities::GetWeightedRandom(std::vector<const Weighted*>{&zero, &heavy}), &heavy)
        << "the global draw over the same pass";
}

}  // namespace
}  // namespace zarn::gamecore::testing
