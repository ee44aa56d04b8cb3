/*
 * Registers callbacks for several reward states on one element, sets each state in turn and checks
 * that just the first callback registered for it is raised.
 */
#include "meta/model/rewards/state_reward_element.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarn::tubeway2 {
namespace {

TEST(StateRewardElement, TheFirstCallbackOfTheStateRunsAndNoneOtherwise) {
    std::vector<std::string> raised;
    StateRewardElement element;
    auto add = [&](RewardState state, std::string name) {
        RewardCallbacks& callbacks = element._rewardCallbacks.emplace_back();
        callbacks.State = state;
        // The name is copied because the listener runs long after this call's parameter is gone;
        // the list is held by reference so that the test sees what was raised.
        callbacks.Event.add_listener([&raised, name] { raised.push_back(name); });
    };
    add(RewardState::Locked, "locked");
    add(RewardState::Available, "available");
    add(RewardState::Locked, "locked again");
    struct Case {
        RewardState state;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {RewardState::Locked, {"locked"}},  // the first match only
        {RewardState::Available, {"available"}},
        {RewardState::ClaimedRecent, {}},  // no callback of that state
        {RewardState::None, {}},
    };
    for (const Case& c : cases) {
        // The element and its listeners are shared by the cases, so names raised earlier must go
        // first.
        raised.clear();
        element.SetState(c.state);
        EXPECT_EQ(raised, c.raised) << static_cast<int>(c.state);
    }
}

}  // namespace
}  // namespace zarn::tubeway2
