/*
 * Checks how a content node passes spawn, despawn and tear-down on to its children. Probe children
 * write to a log, which shows who was reached, in what order and with which offset. Empty child
 * entries are skipped in all three, but spawning is silent about them.
 */
#include "level/model/content/base_level_data.hpp"

#include <gtest/gtest.h>

#include "content_tree_fixture.hpp"

namespace zarn::tubeway2::testing {
namespace {

using BaseLevelDataTest = ContentTreeTest;

TEST_F(BaseLevelDataTest, SpawnShowsTheNodeAndSpawnsEveryChildWithTheSameOffset) {
    auto& root = Node<BaseLevelData>("Root");
    Probe("A", root.owner());
    root._children.emplace_back();  // an empty entry is skipped
    Probe("B", root.owner());
    // Starts the node hidden, so the active check after the spawn proves that spawning shows it.
    root.owner().set_active(false);

    Spawn(root, {3.0f, 0.0f, 60.0f});
    EXPECT_TRUE(root.owner().active_self());
    EXPECT_EQ(log, (std::vector<std::string>{"A@3,60", "B@3,60"}));
    EXPECT_EQ(console.count(plat::LogSeverity::Warning), 0u) << "spawn skips empty entries silently";
}

TEST_F(BaseLevelDataTest, DespawnAndTearDownReportEmptyEntriesAndGoOn) {
    auto& root = Node<BaseLevelData>("Root");
    root._children.emplace_back();
    auto& a = Probe("A", root.owner());
    Spawn(root);
    // Drops the entries written by the spawn, leaving the log to the despawn alone.
    log.clear();

    Despawn(root);
    EXPECT_FALSE(root.owner().active_self());
    EXPECT_FALSE(a.owner().active_self());
    EXPECT_EQ(log, std::vector<std::string>{"-A"});
    EXPECT_TRUE(console.contains("Missing child component in Root"));

    // The despawn hid the node, so it is shown again to make a change by the tear-down visible.
    root.owner().set_active(true);
    std::vector<plat::Handle<plat::SceneObject>> objects;
    root.TearDown(world, objects);
    // One warning from the despawn and one from the tear-down, both for the same empty entry.
    EXPECT_EQ(console.count(plat::LogSeverity::Warning), 2u);
    EXPECT_TRUE(root.owner().active_self()) << "a tear-down leaves the node's own object alone";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
