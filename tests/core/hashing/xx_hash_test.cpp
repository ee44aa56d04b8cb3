#include "core/hashing/xx_hash.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zarn::common {
namespace {

TEST(XXHash, EmptyInputGivesThePublishedValue) { EXPECT_EQ(XXHash::GetHashWithZeroSeed({}), 0x02CC5D05u); }

TEST(XXHash, HashesIntsAsLittleEndianBytes) {
    // Values from an independent implementation of xxHash32 over the ints' byte image:
    // below 4 ints only the tail steps run, from 4 on the stripe stage does too.
    struct Case {
        std::vector<std::int32_t> values;
        std::uint32_t seed;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {{}, 7, 0xd7adaff8u},
        {{1}, 0, 0xf3bb7693u},
        {{1}, 2654435761u, 0xd27560ecu},
        {{1, 2, 3}, 7, 0x53f299b3u},
        {{1, 2, 3, 4}, 0, 0x540b26bdu},
        {{1, 2, 3, 4}, 7, 0xfbb1c5f5u},
        {{-1, 2147483647, 5, 6, 7}, 0, 0x6320f38au},
        {{0, 0, 0, 0, 0, 0, 0, 0, 9}, 2654435761u, 0xd59aecc7u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XXHash::GetHash(c.seed, c.values), c.expected) << "ints: " << c.values.size() << " seed: " << c.seed;
    }
}

TEST(XXHash, KeepsItsSeedUnsigned) {
    XXHash hash(-1);
    EXPECT_EQ(hash.Seed(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace zarn::common
