#include "platform/sys/json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using plat::sys::JsonSyntaxError;
using plat::sys::parse_json;

TEST(Json, ParseKeepsKeyOrder) {
    const auto doc = parse_json(R"({"zeta": 1, "alpha": [true, null, "x"], "mid": {"b": 2, "a": 3}})");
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
            EXPECT_EQ(std::string(e.what()).find("[json.exception"), std::string::npos) << e.what();
        }
    }
}

TEST(Json, SyntaxErrorIsAFormatException) {
    EXPECT_THROW(parse_json("{"), plat::FormatException);
}

}  // namespace
