/*
 * Packs data with gzip and checks that gunzip restores it, refuses damaged input and stops at a
 * given output limit. Two generators supply the extremes, bytes that hardly compress and bytes
 * that compress very well. Each kind of damage is made from one valid stream, and all of it must
 * surface as FormatException.
 */
#include "platform/sys/gzip.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/base/errors.hpp"

namespace {

using plat::Bytes;
using plat::sys::gunzip;
using plat::sys::gzip;

// A xorshift generator with a fixed seed, so each run tests the same bytes. The seed must not be
// zero, because shifts and XORs would then yield only zeros.
Bytes pseudo_random(std::size_t n) {
    Bytes out(n);
    std::uint64_t x = 0x9e3779b97f4a7c15ull;
    for (auto& b : out) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        b = static_cast<std::uint8_t>(x >> 32);
    }
    return out;
}

Bytes repetitive(std::size_t n) {
    const std::string pattern = "dasher track segment ";
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(pattern[i % pattern.size()]);
    return out;
}

TEST(Gzip, RoundTrips) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    struct Case {
        const char* name;
        Bytes data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"short text", Bytes(text.begin(), text.end())},
        {"1 MiB pseudo-random", pseudo_random(1 << 20)},
        {"1 MiB repetitive", repetitive(1 << 20)},
    };
    for (const auto& c : cases) {
        const Bytes packed = gzip(c.data);
        // An assertion that stops the test, since the lines below index the first three bytes.
        ASSERT_GE(packed.size(), 3u) << c.name;
        EXPECT_EQ(packed[0], 0x1f) << c.name;
        EXPECT_EQ(packed[1], 0x8b) << c.name;
        EXPECT_EQ(packed[2], 0x08) << c.name;
        EXPECT_EQ(gunzip(packed), c.data) << c.name;
    }
    // 1 MiB of a repeated 21-byte pattern has to shrink to under 16 KiB, at least 64 times. This
    // catches data that is merely stored.
    EXPECT_LT(gzip(repetitive(1 << 20)).size(), std::size_t{1 << 14});
}

TEST(Gzip, BadInputThrowsFormatException) {
    const Bytes good = gzip(repetitive(10000));
    Bytes bad_crc = good;
    bad_crc[bad_crc.size() - 6] ^= 0xff;  // inside the CRC-32 of the trailer
    Bytes bad_body = good;
    // Index 12 lies beyond gzip's 10 fixed header bytes.
    bad_body[12] ^= 0xff;
    Bytes bad_magic = good;
    bad_magic[0] = 0x1e;
    Bytes trailing = good;
    trailing.push_back(0);

    struct Case {
        const char* name;
        Bytes data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"magic", bad_magic},
        {"deflate body", bad_body},
        {"crc", bad_crc},
        {"truncated in body", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"truncated in trailer", Bytes(good.begin(), good.end() - 1)},
        {"trailing garbage", trailing},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(gunzip(c.data), plat::FormatException) << c.name;
    }
}

TEST(Gzip, OutputLimitIsEnforcedExactly) {
    const Bytes data = repetitive(100000);
    const Bytes packed = gzip(data);
    EXPECT_EQ(gunzip(packed, data.size()), data);
    EXPECT_THROW(gunzip(packed, data.size() - 1), plat::FormatException);
    // Zero is a real limit and does not mean "unlimited".
    EXPECT_THROW(gunzip(packed, 0), plat::FormatException);
}

}  // namespace
