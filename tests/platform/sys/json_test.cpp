/*
 * Holds the DOM parser parse_json and the pull reader JsonReader to the same rules for byte-order
 * marks and nesting depth, and checks key order, error offsets and message length. The shared
 * rules are tested by running one table of cases through a list of reader callbacks, so a new case
 * covers each reader in that list. A case states either the byte offset of the expected refusal or
 * nullopt for acceptance. Failures arrive as JsonSyntaxError, whose offset and message the tests
 * compare.
 */
#include "platform/sys/json.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/excerpt.hpp"
#include "platform/sys/json_reader.hpp"

namespace {

using plat::sys::JsonReader;
using plat::sys::JsonSyntaxError;
using plat::sys::JsonValue;
using plat::sys::kMaxJsonDepth;
using plat::sys::parse_json;

// Builds nested and oversized texts; n = 0 gives an empty string.
std::string repeat(std::string_view part, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += part;
    return out;
}

TEST(Json, ParseKeepsKeyOrder) {
    const auto doc = parse_json(R"({"zeta": 1, "alpha": [true, null, "x"], "mid": {"b": 2, "a": 3}})");
    // The keys are chosen so that sorting would show: alphabetical order would put alpha first,
    // and a before b inside mid.
    std::vector<std::string> keys;
    for (const auto& [k, v] : doc.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(doc["mid"].begin().key(), "b");
    EXPECT_EQ(doc["alpha"][2], "x");
    EXPECT_EQ(doc.dump(), R"({"zeta":1,"alpha":[true,null,"x"],"mid":{"b":2,"a":3}})");
}

TEST(Json, SyntaxErrorsReportOffset) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t offset;
    };
    // Offsets count from zero. In the bad token case the literal starts at 4, but the error is at
    // 7, the bracket found where the final e belongs; an overflowing number is reported at its
    // first byte instead, 4.
    const Case cases[] = {
        {"empty", "", 0},
        {"truncated", R"({"a": [1, 2)", 11},
        {"trailing garbage", R"({"a": 1} x)", 9},
        {"bad token", R"([1, tru])", 7},
        {"number overflow", R"([1, 1e999])", 4},
    };
    for (const auto& c : cases) {
        try {
            parse_json(c.text);
            ADD_FAILURE() << c.name << ": expected JsonSyntaxError";
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.offset(), c.offset) << c.name << ": " << e.what();
            EXPECT_EQ(e.type_name(), "plat::sys::JsonSyntaxError");
            // The message must be the project's own wording, without the prefix of the JSON
            // library's exceptions.
            EXPECT_EQ(std::string(e.what()).find("[json.exception"), std::string::npos) << e.what();
        }
    }
}

// One rule for both readers: a byte-order mark is skipped at the very start of the text only,
// and offsets still count from the start of the text.
TEST(ByteOrderMark, BothReadersSkipOneAtTheStartOnly) {
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::size_t> refused_at;  // none: read as {"a": 1}
    };
    // The mark is three bytes long, so a second one is refused at 3. In the last case the brace
    // stands at byte 6 of the object text, and 3 + 6 gives 9.
    const Case cases[] = {
        {"a leading mark", mark + R"({"a": 1})", std::nullopt},
        {"a leading mark before whitespace", mark + "\n " + R"({"a": 1})", std::nullopt},
        {"no mark", R"({"a": 1})", std::nullopt},
        {"a mark and nothing else", mark, 3},
        {"a second mark", mark + mark + R"({"a": 1})", 3},
        {"a mark after whitespace", " " + mark + R"({"a": 1})", 1},
        {"an error after the mark counts the mark", mark + R"({"a": })", 9},
    };
    // Each callback returns the value of member a, so one expectation of 1 fits them all.
    const std::pair<const char*, std::function<int(std::string_view)>> readers[] = {
        {"parse_json", [](std::string_view text) { return parse_json(text).at("a").get<int>(); }},
        {"JsonReader",
         [](std::string_view text) {
             JsonReader reader(text);
             reader.read_begin_object();
             int count = 0;
             int a = 0;
             while (!reader.read_is_end_object(count)) {
                 if (reader.read_property_name() == "a") a = reader.read_int32();
                 else reader.skip_value();
             }
             reader.read_end_of_document();
             return a;
         }},
        {"JsonReader::skip_value",
         [](std::string_view text) {
             JsonReader reader(text);
             reader.skip_value();
             reader.read_end_of_document();
             // Skipping yields no value, so this constant stands for plain acceptance.
             return 1;
         }},
    };
    for (const auto& [reader, read] : readers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader) + ": " + c.name);
            try {
                EXPECT_EQ(read(c.text), 1);
                EXPECT_FALSE(c.refused_at) << "accepted";
            } catch (const JsonSyntaxError& e) {
                // Must stop the test here, because the next line dereferences the optional.
                ASSERT_TRUE(c.refused_at) << e.what();
                EXPECT_EQ(e.offset(), *c.refused_at) << e.what();
            }
        }
    }
}

// EXPECT_THROW also accepts derived types, so callers that catch FormatException get syntax errors
// too.
TEST(Json, SyntaxErrorIsAFormatException) { EXPECT_THROW(parse_json("{"), plat::FormatException); }

// Both readers refuse the same nesting at the same byte: the DOM parser behind content, engine
// settings and preferences, and the pull reader behind the game's records and settings.
TEST(Json, BothReadersRefuseNestingDeeperThanTheLimit) {
    const std::size_t n = kMaxJsonDepth;
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::size_t> refused_at;  // none: accepted
    };
    // The refusal is expected at the bracket that opens level n + 1. An object level written as
    // {"a": takes 5 bytes, so after n of them the extra brace is at 5 * n; [{"a": opens two levels
    // in 6 bytes, so n / 2 repeats reach the limit and the next bracket is at 6 * (n / 2). With n
    // = 256 that is 1280 and 768. The siblings case reaches exactly n levels three times, the
    // outer array plus n - 1, and would fail if closed levels stayed counted.
    const Case cases[] = {
        {"arrays at the limit", repeat("[", n) + repeat("]", n), std::nullopt},
        {"arrays one deeper", repeat("[", n + 1) + repeat("]", n + 1), n},
        {"objects at the limit", repeat(R"({"a":)", n - 1) + "{}" + repeat("}", n - 1), std::nullopt},
        {"objects one deeper", repeat(R"({"a":)", n) + "{}" + repeat("}", n), 5 * n},
        {"mixed one deeper", repeat(R"([{"a":)", n / 2) + "[]" + repeat("}]", n / 2), 6 * (n / 2)},
        {"siblings do not add up", "[" + repeat(repeat("[", n - 1) + repeat("]", n - 1) + ",", 3) + "0]", std::nullopt},
        {"brackets inside strings do not count", R"([")" + repeat("[{", n) + R"(\"[{"])", std::nullopt},
        {"the reproduction: 70,000 brackets", repeat("[", 70'000) + repeat("]", 70'000), n},
        {"unclosed and too deep", repeat("[", 70'000), n},
    };
    const std::pair<const char*, std::function<void(std::string_view)>> readers[] = {
        {"parse_json", [](std::string_view text) { (void)parse_json(text); }},
        {"JsonReader::skip_value",
         [](std::string_view text) {
             JsonReader reader(text);
             reader.skip_value();
             reader.read_end_of_document();
         }},
    };
    for (const auto& [reader, read] : readers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader) + ": " + c.name);
            try {
                read(c.text);
                EXPECT_FALSE(c.refused_at) << "accepted";
            } catch (const JsonSyntaxError& e) {
                ASSERT_TRUE(c.refused_at) << e.what();
                EXPECT_EQ(e.offset(), *c.refused_at) << e.what();
                // The number 256 is spelled out, so a change of kMaxJsonDepth has to be made here
                // as well.
                EXPECT_EQ(std::string(e.what()), "Invalid JSON at byte " + std::to_string(*c.refused_at) +
                                                     ": arrays and objects nested deeper than 256 levels");
            }
        }
    }
}

// The stray x at byte 4 comes before the brackets, so a depth check run ahead of parsing would
// report the wrong error.
TEST(Json, MalformedTextBeforeTheDeepLevelIsTheErrorReported) {
    try {
        (void)parse_json("[1, x" + repeat("[", 70'000));
        ADD_FAILURE() << "accepted";
    } catch (const JsonSyntaxError& e) {
        EXPECT_EQ(e.offset(), 4u) << e.what();
        EXPECT_EQ(std::string(e.what()).find("nested"), std::string::npos) << e.what();
    }
}

// Records read member by member count the levels they open themselves as well as skipped ones.
TEST(Json, ThePullReaderCountsTheLevelsItsCallerOpened) {
    // Opens some levels by explicit calls, skips the member inside them, then closes what it
    // opened, so both kinds of level add up in one reader.
    const auto read = [](std::size_t opened, const std::string& member) {
        const std::string text = repeat("[", opened) + member + repeat("]", opened);
        JsonReader reader(text);
        for (std::size_t i = 0; i < opened; ++i) reader.read_begin_array();
        reader.skip_value();
        // Each opened array has already given its one member. A closing bracket leaves the count
        // alone, so one variable serves all the levels.
        int count = 1;
        for (std::size_t i = 0; i < opened; ++i) EXPECT_TRUE(reader.read_is_end_array(count));
        reader.read_end_of_document();
    };
    // With a limit of 256, 254 opened levels plus the two in the member just fit; the next line
    // adds a third and goes over.
    EXPECT_NO_THROW(read(kMaxJsonDepth - 2, "[[]]"));
    EXPECT_THROW(read(kMaxJsonDepth - 2, "[[[]]]"), JsonSyntaxError);
    EXPECT_THROW(read(kMaxJsonDepth + 1, "0"), JsonSyntaxError) << "opened by the caller alone";
    // Closed levels are given back: many records in a row each get the whole depth.
    std::string rows = "[";
    // Each row is [[]], two levels inside the outer array. If closing did not give levels back,
    // 1000 rows would pass the limit long before the end.
    for (int i = 0; i < 1000; ++i) rows += (i ? "," : "") + repeat("[", 2) + repeat("]", 2);
    rows += "]";
    JsonReader reader(rows);
    reader.read_begin_array();
    int count = 0;
    while (!reader.read_is_end_array(count)) {
        int inner = 0;
        reader.read_begin_array();
        while (!reader.read_is_end_array(inner)) reader.skip_value();
    }
    EXPECT_EQ(count, 1000);
}

// Messages quote a value by its start only, and never walk the rest of it.
TEST(Json, ExcerptsAndParseErrorsQuoteOnlyTheStartOfAValue) {
    JsonValue deep = JsonValue::array();
    JsonValue* inner = &deep;
    // Moves the pointer to the array just added, so 100,000 levels are built in a loop without
    // recursion. Each array gets a single element, so no later append moves one already pointed
    // to.
    for (int i = 0; i < 100'000; ++i) inner = &inner->emplace_back(JsonValue::array());
    JsonValue big = JsonValue::object();
    big["list"] = JsonValue::array();
    for (int i = 0; i < 100'000; ++i) big["list"].push_back(i);
    const JsonValue small = parse_json(R"({"a":[1,"x",null]})");
    const JsonValue text(std::string(1'000'000, 'x'));
    const JsonValue number(1.5);
    struct Case {
        const char* name;
        const JsonValue* value;  // by address: copying the deep one would recurse
        std::string expected;
    };
    // A long excerpt is the first 60 characters of the compact text plus an ellipsis. For the long
    // array, {"list":[ takes 9, the numbers 0 to 9 with commas 20, and 10 to 19 with commas 30,
    // which leaves room for the 2 of 20. The long string spends one character on its opening
    // quote, hence 59 letters.
    const Case cases[] = {
        {"small value whole", &small, R"({"a":[1,"x",null]})"},
        {"long array", &big,
         R"({"list":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,2)"
         "\u2026"},
        {"long string", &text, "\"" + std::string(59, 'x') + "\u2026"},
        {"deep value made in code", &deep, repeat("[", 60) + "\u2026"},
        {"number", &number, "1.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::sys::json_excerpt(*c.value), c.expected) << c.name;

    // The parser's message quotes the token it read: an unterminated string of a megabyte.
    try {
        (void)parse_json("[\"" + std::string(1'000'000, 'y'));
        ADD_FAILURE() << "accepted";
    } catch (const JsonSyntaxError& e) {
        // The bound is far below the million bytes of the token, so quoting it whole would fail.
        EXPECT_LT(std::string(e.what()).size(), 300u) << e.what();
        EXPECT_NE(std::string(e.what()).find("yyy\u2026"), std::string::npos) << e.what();
    }
}

}  // namespace
