/*
 * Tests the generic topological sort on plain strings: placement order, the contents of the cycle
 * error and the rejection of bad input. In a constraint pair the first element has to precede the
 * second.
 */
#include "core/ecs/sorting.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarn::common::Sorting {
namespace {

std::string Text(const std::string& s) { return s; }

std::vector<std::string> Sort(std::vector<std::string> elements, std::vector<Order<std::string>> constraints) {
    return Ordered<std::string>(elements, constraints, &Text);
}

TEST(Sorting, KahnKeepsTheQueueInElementOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> elements;
        std::vector<Order<std::string>> constraints;
        std::vector<std::string> expected;
    };
    // In the last case M releases G before T because its edges are listed that way, although T
    // comes first among the elements; placing T then releases I.
    const Case cases[] = {
        {"no constraints keep the order", {"B", "X", "A"}, {}, {"B", "X", "A"}},
        {"a held-back element waits for its last predecessor", {"B", "X", "A"}, {{"A", "B"}}, {"X", "A", "B"}},
        {"chain", {"C", "B", "A"}, {{"A", "B"}, {"B", "C"}}, {"A", "B", "C"}},
        {"released elements join the tail in edge order",
         {"M", "T", "G", "I"},
         {{"M", "G"}, {"M", "T"}, {"T", "I"}},
         {"M", "G", "T", "I"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sort(c.elements, c.constraints), c.expected) << c.name;
}

TEST(Sorting, ACycleNamesEveryUnplacedElementInIndexOrder) {
    try {
        // D has no constraint and is placed, so the chain omits it. C is outside the loop but
        // waits for B, so it is listed.
        Sort({"A", "B", "C", "D"}, {{"A", "B"}, {"B", "A"}, {"B", "C"}});
        FAIL() << "a cycle must fail";
    } catch (const CircularDependencyException<std::string>& e) {
        EXPECT_EQ(e.Chain(), (std::vector<std::string>{"A", "B", "C"})) << "the cycle and what depends on it";
        EXPECT_STREQ(e.what(), "Circular dependency in chain: A, B, C");
    }
}

TEST(Sorting, DuplicatesAndForeignConstraintsAreArgumentErrors) {
    try {
        Sort({"A", "A"}, {});
        FAIL();
    } catch (const plat::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Duplicate element found: $A");
    }
    try {
        // Constraints may refer only to listed elements, and Z is not one.
        Sort({"A"}, {{"A", "Z"}});
        FAIL();
    } catch (const plat::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Constraint references non existing element: $Z");
    }
}

}  // namespace
}  // namespace zarn::common::Sorting
