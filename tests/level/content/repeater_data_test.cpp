/*
 * Checks that a repeater spawns each child several times with a growing offset, and that its
 * current index can be matched against a chosen repetition.
 */
#include "level/content/repeater_data.hpp"

#include <gtest/gtest.h>

#include "content_tree_fixture.hpp"

namespace zarn::tubeway2::testing {
namespace {

using RepeaterDataTest = ContentTreeTest;

TEST_F(RepeaterDataTest, SpawnsEachChildAtEveryRepetitionSteppingTheOffset) {
    auto& repeater = Node<RepeaterData>("Repeater");
    repeater._repetitions = 3;
    repeater._offset = {1.0f, 0.0f, 10.0f};
    Probe("A", repeater.owner());
    // An empty slot between the two children has to be skipped without ending the walk.
    repeater._children.emplace_back();
    Probe("B", repeater.owner());
    // The offset starts again at z 30 for each child and grows by (1, 0, 10), so both A and B pass
    // through 30, 40 and 50.
    Spawn(repeater, {0.0f, 0.0f, 30.0f});
    EXPECT_EQ(log, (std::vector<std::string>{"A@0,30", "A@1,40", "A@2,50", "B@0,30", "B@1,40", "B@2,50"}))
        << "all repetitions of one child, then the next child";
    EXPECT_EQ(repeater._currentIndex, 2);
}

TEST_F(RepeaterDataTest, TheUniqueIndexIsTheRepetitionItNames) {
    auto& repeater = Node<RepeaterData>("Repeater");
    repeater._uniqueIndex = 1;
    repeater._currentIndex = 1;
    EXPECT_FALSE(repeater.IsUniqueIndex()) << "only with _useUniqueIndex";
    repeater._useUniqueIndex = true;
    EXPECT_TRUE(repeater.IsUniqueIndex());
    repeater._currentIndex = 2;
    EXPECT_FALSE(repeater.IsUniqueIndex());
}

}  // namespace
}  // namespace zarn::tubeway2::testing
