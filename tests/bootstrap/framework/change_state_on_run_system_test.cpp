/*
 * Enters a state twice and checks that the system requests its target on the first run after each
 * entry and stays quiet on later runs. Running Init again is what arms it for another request.
 */
#include "bootstrap/framework/change_state_on_run_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game_loop_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

TEST(ChangeStateOnRunSystem, RequestsItsStateOnTheFirstFrameOncePerEntry) {
    plat::ecs::World world;
    SharedData shared;
    auto groups = Groups(world, shared, {std::make_shared<ChangeStateOnRunSystem>(GameState::HomeToRun)});
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry == 0 ? "first entry" : "second entry");
        groups.Init->init();
        groups.Run->run();
        EXPECT_EQ(Requests(shared), std::vector<GameState>{GameState::HomeToRun});
        // Empties the bus as the end of a frame would; otherwise the first request would still be
        // there for the emptiness check below.
        shared.Events.ResetAll();
        groups.Run->run();
        groups.Run->run();
        EXPECT_TRUE(Requests(shared).empty()) << "no second request within one entry";
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
