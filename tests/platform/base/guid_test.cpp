/*
 * Checks identifiers through their text form: random ones against a strict pattern and for
 * repeats, one fixed byte array in both directions, and a list of malformed texts that must parse
 * to an empty optional.
 */
#include "platform/base/guid.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace plat {
namespace {

TEST(Guid, RandomOnesAreVersionFourInCanonicalLowerCase) {
    // The third group must open with 4, the version, and the fourth with 8, 9, a or b, whose two
    // top bits are 10, the variant.
    const std::regex canonical("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::random().to_string();
        EXPECT_TRUE(std::regex_match(text, canonical)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u) << "two random identifiers were equal";
}

TEST(Guid, TextRoundTripsAndOnlyTheCanonicalShapeParses) {
    const Guid::Bytes bytes = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                               0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(Guid(bytes).to_string(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::parse("00112233-4455-6677-8899-AABBCCDDEEFF"), Guid(bytes)) << "upper-case digits read too";
    EXPECT_TRUE(Guid().is_zero());
    EXPECT_FALSE(Guid(bytes).is_zero());
    // The shifted dash and the braced text both keep the full length of 36, so a length check
    // alone would let them through.
    for (const char* bad : {"", "00112233445566778899aabbccddeeff", "00112233-4455-6677-8899-aabbccddeef",
                            "00112233-4455-6677-8899-aabbccddeeffa", "0011223-34455-6677-8899-aabbccddeeff",
                            "00112233-4455-6677-8899-aabbccddeefg", "{0112233-4455-6677-8899-aabbccddeef}"})
        EXPECT_EQ(Guid::parse(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace plat
