/*
 * Checks that the pull reader hands out values as the caller asks for them and reports bad text by
 * byte offset. ReadDetails walks one object with a single reader, and two of the tests feed it
 * whole documents; the others drive a reader directly. The reader keeps the position in the text
 * while the caller keeps the running count, so a loop has to pass the same count variable to each
 * end check.
 */
#include "platform/sys/json_reader.hpp"

#include <gtest/gtest.h>

#include "platform/sys/json_error.hpp"

namespace plat::sys {
namespace {

struct Details {
    // A JSON null and an absent member both end up as nullopt here.
    std::optional<std::string> version, branch;
    int number = 0;
};

// The loop every record formatter follows.
Details ReadDetails(std::string_view text) {
    JsonReader reader(text);
    Details d;
    reader.read_begin_object();
    int count = 0;
    // Each name must be followed by reading or skipping its value, or the next end check would
    // meet that value instead of a comma or brace.
    while (!reader.read_is_end_object(count)) {
        const std::string key = reader.read_property_name();
        if (key == "version") d.version = reader.read_nullable_string();
        else if (key == "branch") d.branch = reader.read_nullable_string();
        else if (key == "number") d.number = reader.read_int32();
        else reader.skip_value();
    }
    // Catches text after the closing brace, which the loop never looks at.
    reader.read_end_of_document();
    return d;
}

TEST(JsonReader, ReadsMembersInAnyOrderSkippingUnknownShapes) {
    const Details d = ReadDetails(
        R"( { "extra": {"a": [1, {"b": null}, "x", []], "c": {}}, "number": -12, "branch": null,
              "version": "1.2\u00e9\n", "more": [true, false, 1.5e3], "version": "2.0" } )");
    EXPECT_EQ(d.version, "2.0") << "a repeated key keeps its last value";
    EXPECT_EQ(d.branch, std::nullopt);
    EXPECT_EQ(d.number, -12);
    EXPECT_EQ(ReadDetails("{}").version, std::nullopt);
}

TEST(JsonReader, DecodesEscapes) {
    // The pair d83d and de00 is one code point, 0x10000 + 0xF400 + 0x200 = U+1F600, so it must
    // come out as one four-byte sequence.
    JsonReader reader(R"("a\"b\\c\/d\u00e9\ud83d\ude00\t")");
    EXPECT_EQ(reader.read_string(), "a\"b\\c/d\xC3\xA9\xF0\x9F\x98\x80\t");
}

TEST(JsonReader, MalformedTextAndWrongTokensThrowWithTheirOffset) {
    struct Case {
        const char* text;
        std::size_t offset;
    };
    // A wrong or out-of-range value is reported where it starts, truncated text at its length: the
    // first case is 17 bytes long, so its offset is 17.
    const Case cases[] = {
        {R"({"version": "1.0")", 17},           // truncated
        {R"({"version" "1.0"})", 11},           // missing colon
        {R"({"number": "7"})", 11},             // a string where a number belongs
        {R"({"number": 3000000000})", 11},      // beyond 32 bits
        {R"({"version": 1})", 12},              // a number where a string belongs
        {R"({"x": [1, 2}, "number": 1})", 11},  // mismatched bracket inside a skipped value
        {R"({"number": 1} x)", 14},             // trailing text
        {R"({"number": 01})", 11},              // leading zero
        {R"({"version": "a)", 14},              // unterminated string
    };
    for (const Case& c : cases) {
        try {
            ReadDetails(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.offset(), c.offset) << c.text << " -> " << e.what();
        }
    }
}

TEST(JsonReader, ArraysAndScalars) {
    JsonReader reader(R"([1, 2.5, true, null, 18446744073709551615])");
    reader.read_begin_array();
    int count = 0;
    ASSERT_FALSE(reader.read_is_end_array(count));
    EXPECT_EQ(reader.read_int64(), 1);
    ASSERT_FALSE(reader.read_is_end_array(count));
    EXPECT_EQ(reader.read_float(), 2.5f);
    ASSERT_FALSE(reader.read_is_end_array(count));
    EXPECT_TRUE(reader.read_bool());
    ASSERT_FALSE(reader.read_is_end_array(count));
    EXPECT_TRUE(reader.read_is_null());
    ASSERT_FALSE(reader.read_is_end_array(count));
    // This is 2^64 - 1, which a signed 64-bit read could not hold.
    EXPECT_EQ(reader.read_uint64(), 18446744073709551615ull);
    EXPECT_TRUE(reader.read_is_end_array(count));
    // The count rises once per element and the closing bracket adds nothing.
    EXPECT_EQ(count, 5);
}

}  // namespace
}  // namespace plat::sys
