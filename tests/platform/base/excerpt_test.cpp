#include "platform/base/excerpt.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plat {
namespace {

TEST(Excerpt, ShortTextStaysLongTextIsCutWithoutSplittingACharacter) {
    const std::string sixty(kExcerptBytes, 'a');
    struct Case {
        const char* name;
        std::string text, expected;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"at the limit", sixty, sixty},
        {"one over", sixty + "b", sixty + "\u2026"},
        {"huge", std::string(1'000'000, 'x'), std::string(kExcerptBytes, 'x') + "\u2026"},
        // "é" is two bytes: the cut would fall between them, so it goes before.
        {"inside a sequence", std::string(kExcerptBytes - 1, 'a') + "\u00e9z",
         std::string(kExcerptBytes - 1, 'a') + "\u2026"},
    };
    for (const Case& c : cases) EXPECT_EQ(excerpt(c.text), c.expected) << c.name;
    EXPECT_EQ(excerpt("abcdef", 3), "abc\u2026");
}

}  // namespace
}  // namespace plat
