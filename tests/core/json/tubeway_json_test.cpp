/*
 * Pins the exact text TubewayJson writes and the values or exceptions it gives when reading.
 * Several tests compare the serialized text with a literal and then read it back, so a change in
 * either direction shows up. A JSON null for a whole record raises InvalidOperationException,
 * while bad syntax and tokens of the wrong kind raise ParseException.
 */
#include "core/json/tubeway_json.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/build/build_details.hpp"
#include "core/utils/axis.hpp"

namespace zarn::common {
namespace {

TEST(TubewayJson, WritesBuildDetailsCompactInKeyOrder) {
    BuildDetails details{"1.4.0", "812", std::nullopt, "abc", "store", "release"};
    EXPECT_EQ(
        TubewayJson::Serialize(details),
        R"({"version":"1.4.0","number":"812","branch":null,"identifier":"abc","buildEnvironment":"store","clientEnvironment":"release"})");
    EXPECT_EQ(TubewayJson::Deserialize<BuildDetails>(TubewayJson::Serialize(details)), details);
}

TEST(TubewayJson, ReadsBuildDetailsLeniently) {
    EXPECT_EQ(TubewayJson::Deserialize<BuildDetails>("{}"), BuildDetails{}) << "six null fields";
    // "Version" differs from the member key in case and is skipped like "extra", whose nested
    // value must be passed over whole; of the two "version" entries, "2" overwrites "1".
    const auto d = TubewayJson::Deserialize<BuildDetails>(
        R"({"extra": {"nested": [1, {"deep": true}]}, "version": "1", "Version": "case matters", "version": "2"})");
    EXPECT_EQ(d.Version, "2") << "unknown keys skipped, the last duplicate wins";
    EXPECT_EQ(d.Number, std::nullopt);
}

TEST(TubewayJson, NullAndMalformedTextFailDifferently) {
    EXPECT_THROW(TubewayJson::Deserialize<BuildDetails>("null"), plat::InvalidOperationException);
    try {
        TubewayJson::Deserialize<BuildDetails>(R"({"version": "1.)");
        FAIL();
    } catch (const ParseException& e) {
        EXPECT_NE(std::string(e.what()).find("unterminated string"), std::string::npos) << e.what();
        // The wrapper keeps the syntax error as its inner exception, so callers can still tell
        // what went wrong underneath.
        EXPECT_EQ(plat::type_name_of(e.inner()), "plat::sys::JsonSyntaxError");
    }
    EXPECT_THROW(TubewayJson::Deserialize<BuildDetails>(R"({"version": 5})"), ParseException)
        << "a token of the wrong kind";
}

TEST(TubewayJson, SerializeIntoAStreamCanRewind) {
    plat::MemoryStream stream;
    // The last argument puts the position back to 0 after writing. Without that, the read below
    // would start behind the written text.
    TubewayJson::Serialize(BuildDetails{}, stream, true);
    EXPECT_EQ(stream.position(), 0);
    EXPECT_EQ(TubewayJson::Deserialize<BuildDetails>(stream), BuildDetails{});
}

TEST(TubewayJson, ContainersAndEnumerationsByName) {
    using tubeway2::Axis;
    const std::map<std::string, std::vector<Axis>> value{{"a", {Axis::X, Axis::Z}}, {"b", {}}};
    const std::string text = TubewayJson::Serialize(value);
    EXPECT_EQ(text, R"({"a":["X","Z"],"b":[]})");
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the map type.
    EXPECT_EQ((TubewayJson::Deserialize<std::map<std::string, std::vector<Axis>>>(text)), value);
    EXPECT_THROW(TubewayJson::Deserialize<Axis>(R"("W")"), ParseException);
    EXPECT_EQ(TubewayJson::SerializePretty(std::vector<int>{1}), "[\n  1\n]");
}

TEST(TubewayJson, DateTimesAsIso8601Texts) {
    const std::vector<plat::DateTime> value{plat::DateTime::min_value(),
                                            plat::DateTime::from_parts(2024, 5, 6, 7, 8, 9, 1234567)};
    const std::string text = TubewayJson::Serialize(value);
    // The fraction is dropped when it is zero and otherwise has seven digits, one per 100 ns tick.
    EXPECT_EQ(text, R"(["0001-01-01T00:00:00Z","2024-05-06T07:08:09.1234567Z"])");
    EXPECT_EQ(TubewayJson::Deserialize<std::vector<plat::DateTime>>(text), value);
    // An offset is converted to UTC: 09:08:09 at +02:00 equals 07:08:09Z.
    EXPECT_EQ(TubewayJson::Deserialize<plat::DateTime>(R"("2024-05-06T09:08:09+02:00")"),
              plat::DateTime::from_parts(2024, 5, 6, 7, 8, 9));
    EXPECT_THROW(TubewayJson::Deserialize<plat::DateTime>(R"("yesterday")"), ParseException);
    EXPECT_THROW(TubewayJson::Deserialize<plat::DateTime>("0"), ParseException) << "a number is no date-time";
}

}  // namespace
}  // namespace zarn::common
