/*
 * Pins the exact text JsonWriter produces and the calls it refuses. Calls are chained on one
 * writer, which tracks open containers and pending keys, and the result is fetched with str or
 * take once a top-level value is complete. A refused call throws and must leave the text and state
 * as they were, so the same writer can go on. Optional string rules decide what happens to broken
 * UTF-8 and the not sign.
 */
#include "platform/sys/json_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/base/errors.hpp"

namespace {

using plat::sys::JsonWriter;

// Shared by both style tests, so compact and indented output are compared for the same calls. It
// covers nested and empty containers, and a container as the value of a key.
void write_sample(JsonWriter& w) {
    w.begin_object();
    w.key("name").value("dash");
    // The explicit type picks the 32-bit overload.
    w.key("n").value(std::int32_t{-5});
    w.key("list").begin_array();
    w.value(true).value(false).null_value();
    w.begin_object().end_object();
    w.begin_array().end_array();
    w.end_array();
    w.key("obj").begin_object().key("x").value(1.5).end_object();
    w.end_object();
}

TEST(JsonWriter, CompactGolden) {
    JsonWriter w(JsonWriter::Style::Compact);
    write_sample(w);
    EXPECT_EQ(w.str(), R"({"name":"dash","n":-5,"list":[true,false,null,{},[]],"obj":{"x":1.5}})");
}

TEST(JsonWriter, IndentedGolden) {
    JsonWriter w(JsonWriter::Style::Indented);
    write_sample(w);
    // Lines are indented by two spaces per level, empty containers stay on one line, and no
    // newline follows the last brace.
    EXPECT_EQ(w.take(),
              "{\n"
              "  \"name\": \"dash\",\n"
              "  \"n\": -5,\n"
              "  \"list\": [\n"
              "    true,\n"
              "    false,\n"
              "    null,\n"
              "    {},\n"
              "    []\n"
              "  ],\n"
              "  \"obj\": {\n"
              "    \"x\": 1.5\n"
              "  }\n"
              "}");
}

TEST(JsonWriter, StringEscapes) {
    JsonWriter w;
    w.begin_object().key("k\"\n").value("q\"b\\s/\b\f\n\r\t\x01\x1f \xc3\xa9\xe2\x82\xac").end_object();
    EXPECT_EQ(w.str(), "{\"k\\\"\\n\":\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f \xc3\xa9\xe2\x82\xac\"}");
}

TEST(JsonWriter, StringRulesRepairUtf8AndEscapeTheNotSignOnlyWhenAsked) {
    struct Case {
        const char* name;
        std::string text;
        std::string repaired;  // both rules on, without the quotes
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // A sequence that begins validly but is cut off gives one replacement, so E2 82 counts once.
    // Bytes that cannot begin or continue a valid sequence are replaced one by one: A0 may not
    // follow ED, so the surrogate ED A0 80 gives three. The literals are split before the letter b
    // because it is a hex digit and would otherwise be read as part of the \xAC escape.
    const Case cases[] = {
        {"valid text stays raw", "\xC2\xA3 \xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x98\x80",
         "\xC2\xA3 \xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {"the not sign",
         "a\xC2\xAC"
         "b\xC2\xAC",
         "a\\u00acb\\u00ac"},
        {"a lone continuation byte",
         "a\xAC"
         "b",
         "a" + fffd + "b"},
        {"a cut sequence counts once", "\xE2\x82", fffd},
        {"a cut sequence before a valid one", "\xE2\x82\xC2\xA3", fffd + "\xC2\xA3"},
        {"an overlong form", "\xC0\xAF", fffd + fffd},
        {"a surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"bytes that start nothing", "\xFF\xFE", fffd + fffd},
        {"control characters and escapes beside them", "\x01\xFF\t\"", "\\u0001" + fffd + "\\t\\\""},
    };
    for (const Case& c : cases) {
        JsonWriter strict(JsonWriter::Style::Compact, {.replace_invalid_utf8 = true, .escape_not_sign = true});
        // The same text goes in as key and as value, since the rules must hold for both.
        strict.begin_object().key(c.text).value(c.text).end_object();
        EXPECT_EQ(strict.str(), "{\"" + c.repaired + "\":\"" + c.repaired + "\"}") << c.name;
    }
    JsonWriter plain;
    plain.value("\xC2\xAC\xFF");
    EXPECT_EQ(plain.str(), "\"\xC2\xAC\xFF\"") << "without the rules bytes pass as they are";
    // The two rules are independent. Here C2 AC is valid UTF-8 and stays, while FF is replaced;
    // the writer below does the reverse.
    JsonWriter onlyRepair(JsonWriter::Style::Compact, {.replace_invalid_utf8 = true});
    onlyRepair.value("\xC2\xAC\xFF");
    EXPECT_EQ(onlyRepair.str(), "\"\xC2\xAC" + fffd + "\"");
    JsonWriter onlyNotSign(JsonWriter::Style::Compact, {.escape_not_sign = true});
    onlyNotSign.value("\xC2\xAC\xFF");
    EXPECT_EQ(onlyNotSign.str(), "\"\\u00ac\xFF\"");
}

TEST(JsonWriter, Numbers) {
    struct Case {
        const char* name;
        std::function<void(JsonWriter&)> write;
        const char* expected;
    };
    // Floating-point values are written with the fewest digits that read back to the same value of
    // their own type. So 0.1f must not be widened to double first, which would give
    // 0.10000000149011612, and a third has 8 digits as a float but 16 as a double. Whole numbers
    // get no decimal point, and negative zero keeps its sign.
    const Case cases[] = {
        {"int32 min", [](JsonWriter& w) { w.value(std::numeric_limits<std::int32_t>::min()); }, "-2147483648"},
        {"uint32 max", [](JsonWriter& w) { w.value(std::numeric_limits<std::uint32_t>::max()); }, "4294967295"},
        {"int64 min", [](JsonWriter& w) { w.value(std::numeric_limits<std::int64_t>::min()); }, "-9223372036854775808"},
        {"int64 max", [](JsonWriter& w) { w.value(std::numeric_limits<std::int64_t>::max()); }, "9223372036854775807"},
        {"uint64 max", [](JsonWriter& w) { w.value(std::numeric_limits<std::uint64_t>::max()); },
         "18446744073709551615"},
        {"0.1f", [](JsonWriter& w) { w.value(0.1f); }, "0.1"},
        {"1/3f", [](JsonWriter& w) { w.value(1.0f / 3); }, "0.33333334"},
        {"1.0f", [](JsonWriter& w) { w.value(1.0f); }, "1"},
        {"1e20", [](JsonWriter& w) { w.value(1e20); }, "1e+20"},
        {"0.1", [](JsonWriter& w) { w.value(0.1); }, "0.1"},
        {"1/3", [](JsonWriter& w) { w.value(1.0 / 3); }, "0.3333333333333333"},
        {"-0.0", [](JsonWriter& w) { w.value(-0.0); }, "-0"},
        {"denormal min", [](JsonWriter& w) { w.value(5e-324); }, "5e-324"},
    };
    for (const auto& c : cases) {
        // A fresh writer per case, because a writer takes one top-level value.
        JsonWriter w;
        c.write(w);
        EXPECT_EQ(w.str(), c.expected) << c.name;
    }
}

// JSON has no notation for NaN or infinity. The final [1] also proves that the three refused
// values left no comma or partial text behind.
TEST(JsonWriter, NonFiniteNumbersAreRejected) {
    JsonWriter w;
    w.begin_array();
    EXPECT_THROW(w.value(std::numeric_limits<double>::quiet_NaN()), plat::ArgumentException);
    EXPECT_THROW(w.value(-std::numeric_limits<double>::infinity()), plat::ArgumentException);
    EXPECT_THROW(w.value(std::numeric_limits<float>::infinity()), plat::ArgumentException);
    w.value(1).end_array();
    EXPECT_EQ(w.str(), "[1]");
}

TEST(JsonWriter, MisuseThrowsAndLeavesOutputIntact) {
    struct Case {
        const char* name;
        std::function<void(JsonWriter&)> misuse;
    };
    // In each chain the calls before the last are legal, and the last is the one that must throw.
    // Keep it so in new cases: EXPECT_THROW cannot tell which call in the chain threw.
    const Case cases[] = {
        {"value without key", [](JsonWriter& w) { w.begin_object().value(1); }},
        {"end_object without begin", [](JsonWriter& w) { w.end_object(); }},
        {"end_array without begin", [](JsonWriter& w) { w.end_array(); }},
        {"mismatched end", [](JsonWriter& w) { w.begin_object().end_array(); }},
        {"key at top level", [](JsonWriter& w) { w.key("a"); }},
        {"key in array", [](JsonWriter& w) { w.begin_array().key("a"); }},
        {"two keys", [](JsonWriter& w) { w.begin_object().key("a").key("b"); }},
        {"key without value", [](JsonWriter& w) { w.begin_object().key("a").end_object(); }},
        {"second top-level value", [](JsonWriter& w) { w.value(1).value(2); }},
        {"take incomplete", [](JsonWriter& w) { w.begin_array().take(); }},
        {"str before any value", [](JsonWriter& w) { w.str(); }},
        {"too deep",
         [](JsonWriter& w) {
             // Runs kMaxDepth + 1 times, so the final begin_array is the one over the limit.
             for (std::size_t i = 0; i <= JsonWriter::kMaxDepth; ++i) w.begin_array();
         }},
    };
    for (const auto& c : cases) {
        JsonWriter w;
        EXPECT_THROW(c.misuse(w), plat::InvalidOperationException) << c.name;
    }

    JsonWriter w;
    w.begin_object();
    // The refused value must not use up the slot or end the object, so the key that follows still
    // works.
    EXPECT_THROW(w.value(1), plat::InvalidOperationException);
    w.key("a").value(1).end_object();
    EXPECT_EQ(w.str(), R"({"a":1})");
}

}  // namespace
