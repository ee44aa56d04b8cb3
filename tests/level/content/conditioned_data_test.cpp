/*
 * Checks that a conditioned node lets its child spawn only when its conditions hold, and that it
 * asks each of them on every walk. Add appends scripted conditions in order, and the fixture's log
 * shows whether the child was reached.
 */
#include "level/content/conditioned_data.hpp"

#include <gtest/gtest.h>

#include "content_tree_fixture.hpp"
#include "level/support/scripted_rules.hpp"

namespace zarn::tubeway2::testing {
namespace {

class ConditionedDataTest : public ContentTreeTest {
protected:
    ScriptedCondition& Add(bool holds) {
        auto& c = node.owner().add_component<ScriptedCondition>();
        c.Result = holds;
        node._conditions.emplace_back(c);
        return c;
    }

    ConditionedData& node = Node<ConditionedData>("Conditioned");
    SpawnProbe& child = Probe("A", node.owner());
};

TEST_F(ConditionedDataTest, SpawnsOnlyWhenAllConditionsHoldEvaluatingEveryOne) {
    Spawn(node);
    EXPECT_EQ(log.size(), 1u) << "no conditions: it spawns";

    log.clear();
    // The failing condition comes first on purpose: a loop that stopped at it would leave the
    // second one with 0 calls.
    ScriptedCondition& failing = Add(false);
    ScriptedCondition& after = Add(true);
    Spawn(node);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(failing.Calls, 1);
    EXPECT_EQ(after.Calls, 1) << "conditions after a failed one are still evaluated";

    failing.Result = true;
    Spawn(node);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ConditionedDataTest, WithoutTheSharedRecordTheWalkEndsWithAnError) {
    // No condition is added here, so the missing record alone is enough to end the walk.
    data.SharedData = nullptr;
    EXPECT_THROW(Spawn(node), plat::InvalidOperationException);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
