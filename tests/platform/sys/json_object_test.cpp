/*
 * Tests that JSON objects keep their members in text order while lookups by key stay correct at
 * every size tried. Documents come from object_text, whose keys count down while the values count
 * up, so sorted order, insertion order and value cannot be confused. The edit test runs each
 * change on a parsed object and compares it with the same change made to a plain list of keys.
 * Order and lookup are checked separately, since a member can sit in the right place and still not
 * be found by its key.
 */
#include "platform/sys/json_object.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/sys/json.hpp"

namespace plat::sys {
namespace {

// "k<n-1>", ..., "k0": neither sorted nor in the order a hash would give.
std::string object_text(std::size_t n) {
    // For n = 3 the text is {"k2":0,"k1":1,"k0":2}, and for n = 0 it is {}. There is no white
    // space, so it can be compared directly with the output of dump.
    std::string text = "{";
    for (std::size_t i = 0; i < n; ++i)
        text += (i ? "," : "") + std::string("\"k") + std::to_string(n - 1 - i) + "\":" + std::to_string(i);
    return text + "}";
}

std::vector<std::string> keys_of(const JsonValue& v) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : v.items()) keys.push_back(key);
    return keys;
}

// Sizes either side of the point where an object starts to index its keys, and a large one.
constexpr std::size_t kSizes[] = {0, 1, 11, 12, 13, 100, 100'000};

TEST(JsonObjects, ReadBackWholeInTheOrderOfTheText) {
    for (const std::size_t n : kSizes) {
        SCOPED_TRACE(std::to_string(n) + " keys");
        const std::string text = object_text(n);
        const JsonValue doc = parse_json(text);
        ASSERT_EQ(doc.size(), n);
        EXPECT_EQ(doc.dump(), text) << "written back as read, in the same order";
        // Misses are counted and checked once after the loop, so a broken lookup at 100,000 keys
        // gives one failure and not thousands.
        std::size_t misses = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto it = doc.find("k" + std::to_string(n - 1 - i));
            // The value i was written for key n-1-i, so this also catches a lookup that lands on a
            // neighbouring member.
            if (it == doc.end() || *it != i) ++misses;
        }
        EXPECT_EQ(misses, 0u) << "every key finds its own value";
        // The highest key present is k<n-1>, so k<n> is absent at every size, also for the empty
        // object.
        EXPECT_FALSE(doc.contains("k" + std::to_string(n)));
        EXPECT_FALSE(doc.contains(""));
    }
}

// As the text says it: the last value of a key wins, at the place of its first appearance.
TEST(JsonObjects, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    for (const std::size_t n : kSizes) {
        // With no members there is no key to repeat, and with one its first place would also be
        // its last, which proves nothing about order.
        if (n < 2) continue;
        SCOPED_TRACE(std::to_string(n) + " keys");
        std::string text = object_text(n);
        // The closing brace becomes a comma so that one more member can follow. For n = 11 the
        // text then starts with "k10":0 and ends with "k10":-1}, and the size must still be 11.
        text.back() = ',';
        text += "\"k" + std::to_string(n - 1) + "\":-1}";
        const JsonValue doc = parse_json(text);
        ASSERT_EQ(doc.size(), n);
        EXPECT_EQ(doc.begin().key(), "k" + std::to_string(n - 1));
        EXPECT_EQ(*doc.begin(), -1);
    }
}

TEST(JsonObjects, EditsKeepTheOrderAndEveryLookup) {
    struct Case {
        const char* name;
        void (*edit)(JsonValue&);
        // What the object then holds, given the keys it started with (k<n-1> ... k0).
        std::vector<std::string> (*expected)(std::vector<std::string>);
    };
    const Case cases[] = {
        {"a key erased from the middle", [](JsonValue& v) { v.erase("k5"); },
         [](std::vector<std::string> keys) {
             std::erase(keys, "k5");
             return keys;
         }},
        {"the first member erased by its place", [](JsonValue& v) { v.erase(v.begin()); },
         [](std::vector<std::string> keys) {
             keys.erase(keys.begin());
             return keys;
         }},
        {"a run of members erased", [](JsonValue& v) { v.erase(std::next(v.begin(), 2), std::next(v.begin(), 9)); },
         [](std::vector<std::string> keys) {
             // The end is exclusive, so seven members go. With 10 keys, k9, k8 and k0 remain.
             keys.erase(keys.begin() + 2, keys.begin() + 9);
             return keys;
         }},
        {"a key erased and set again goes last",
         [](JsonValue& v) {
             v.erase("k7");
             v["k7"] = 70;
         },
         [](std::vector<std::string> keys) {
             std::erase(keys, "k7");
             keys.push_back("k7");
             return keys;
         }},
        {"an update adds new keys last and keeps the place of known ones",
         [](JsonValue& v) { v.update(parse_json(R"({"new": 1, "k0": 2, "also": 3})")); },
         [](std::vector<std::string> keys) {
             // k0 is also in the update but is not added here: it only gets a new value and stays
             // where it was.
             keys.push_back("new");
             keys.push_back("also");
             return keys;
         }},
        {"members added as copies of a member of the same object, past every growth",
         [](JsonValue& v) {
             for (int i = 0; i < 70; ++i) {
                 // The second argument refers to a member of the object being extended. When
                 // emplace has to move its storage to grow, that reference must not be read after
                 // the old storage is gone, or the copies would be wrong.
                 const auto [at, added] = v.emplace("c" + std::to_string(i), v["k0"]);
                 EXPECT_TRUE(added);
                 EXPECT_EQ(at.value(), v["k0"]);
             }
         },
         [](std::vector<std::string> keys) {
             for (int i = 0; i < 70; ++i) keys.push_back("c" + std::to_string(i));
             return keys;
         }},
        {"cleared and filled again",
         [](JsonValue& v) {
             v.clear();
             for (int i = 0; i < 20; ++i) v["n" + std::to_string(i)] = i;
         },
         [](std::vector<std::string>) {
             // Starts from an empty list because clear drops everything. None of the new names
             // begins with k, so each old key must be reported as absent afterwards.
             std::vector<std::string> keys;
             for (int i = 0; i < 20; ++i) keys.push_back("n" + std::to_string(i));
             return keys;
         }},
    };
    // 10 keys stay below the size where indexing starts, though the case that adds 70 members
    // carries the object across it; 40 and 5,000 begin above it.
    for (const std::size_t n : {std::size_t{10}, std::size_t{40}, std::size_t{5'000}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(n) + " keys");
            JsonValue doc = parse_json(object_text(n));
            // Copied before the edit and compared with a fresh parse at the end, which would
            // reveal storage or an index shared between the two.
            const JsonValue original = doc;
            const std::vector<std::string> expected = c.expected(keys_of(doc));
            c.edit(doc);
            EXPECT_EQ(keys_of(doc), expected);
            std::size_t misses = 0;
            for (const std::string& key : expected) {
                const auto it = doc.find(key);
                if (it == doc.end() || it.key() != key) ++misses;
            }
            EXPECT_EQ(misses, 0u) << "every key left is still found";
            for (const std::string& key : keys_of(original)) {
                // Checks the keys the edit took away: an index entry left behind would still find
                // them.
                if (std::find(expected.begin(), expected.end(), key) == expected.end()) {
                    EXPECT_FALSE(doc.contains(key)) << key << " was removed";
                }
            }
            EXPECT_EQ(original, parse_json(object_text(n))) << "a copy is an object of its own";
        }
    }
}

TEST(JsonObjects, EqualOnlyWithTheSameMembersInTheSameOrder) {
    EXPECT_EQ(parse_json(object_text(50)), parse_json(object_text(50)));
    // The members are the same and only their order differs, which is enough to make the objects
    // unequal.
    EXPECT_NE(parse_json(R"({"a": 1, "b": 2})"), parse_json(R"({"b": 2, "a": 1})"));
    EXPECT_NE(parse_json(object_text(50)), parse_json(object_text(51)));
}

// Maps and initializer lists become objects as the library's other object types do.
TEST(JsonObjects, ConvertFromAndToMaps) {
    const std::map<std::string, int> map{{"b", 2}, {"a", 1}};
    const JsonValue from_map = map;
    // std::map iterates in key order, so "a" comes first although "b" was listed first.
    EXPECT_EQ(from_map.dump(), R"({"a":1,"b":2})");
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // template type.
    EXPECT_EQ((from_map.get<std::map<std::string, int>>()), map);
    // A list made up of pairs that start with a string becomes an object and not an array of
    // arrays. Unlike the map it keeps the order written, z before y.
    const JsonValue listed = {{"z", 1}, {"y", 2}};
    EXPECT_EQ(listed.dump(), R"({"z":1,"y":2})");
}

}  // namespace
}  // namespace plat::sys
