/*
 * Pins the 32-bit hash to fixed results, then ties the string hash and the animator identifiers to
 * it, so a change in any of them shows as a changed number.
 */
#include "platform/base/hash.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(Hash, Xxh32MatchesPublishedVectors) {
    struct Case {
        const char* text;
        std::uint32_t seed;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"", 0, 0x02CC5D05u},
        {"a", 0, 0x550D7456u},
        {"abc", 0, 0x32D153FFu},
        {"Nobody inspects the spammish repetition", 0, 0xE2293B2Fu},
    };
    for (const Case& c : cases) EXPECT_EQ(xxh32(as_bytes(c.text), c.seed), c.expected) << '"' << c.text << '"';
}

TEST(Hash, StableStringHashIsFixed) {
    // The same number stands for "abc" with seed 0 in the table above; only the type turns signed.
    EXPECT_EQ(stable_string_hash("abc"), static_cast<std::int32_t>(0x32D153FFu));
    EXPECT_EQ(animator_id("Jump"), stable_string_hash("Jump"));
    EXPECT_NE(animator_id("Jump"), animator_id("Roll"));
}

}  // namespace
}  // namespace plat
