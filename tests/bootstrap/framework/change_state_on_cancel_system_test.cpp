/*
 * Cancels a token before entry, during the state or not at all, and records the frames on which
 * the system requests its state. Entry happens through the Init group, then six frames are run by
 * hand without an engine.
 */
#include "bootstrap/framework/change_state_on_cancel_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game_loop_support.hpp"
#include "platform/async/cancellation.hpp"

namespace zarn::tubeway2::testing {
namespace {

TEST(ChangeStateOnCancelSystem, RequestsOnceOnTheFirstFrameTheTokenIsCancelled) {
    struct Case {
        const char* name;
        int cancelBeforeFrame;  // 0: before entry; -1: never
        int firesOnFrame;       // -1: never
    };
    const Case cases[] = {
        {"cancelled before the state is entered", 0, 1},
        {"cancelled during the state", 3, 3},
        {"never cancelled", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::ecs::World world;
        SharedData shared;
        // A new source for each case, because a cancelled one stays cancelled.
        plat::async::CancellationSource source;
        auto groups =
            Groups(world, shared, {std::make_shared<ChangeStateOnCancelSystem>(source.token(), GameState::Terminate)});
        if (c.cancelBeforeFrame == 0) source.cancel();
        groups.Init->init();
        std::vector<int> fired;
        for (int frame = 1; frame <= 6; ++frame) {
            // Cancelling comes before the run, so a cancel on frame 3 is seen on frame 3. The
            // value -1 matches neither this test nor the one before entry, so that token is left
            // alone.
            if (frame == c.cancelBeforeFrame) source.cancel();
            groups.Run->run();
            for (GameState s : Requests(shared)) {
                EXPECT_EQ(s, GameState::Terminate);
                fired.push_back(frame);
            }
            shared.Events.ResetAll();
        }
        // Comparing the whole list checks the frame and that there was just one request.
        EXPECT_EQ(fired, c.firesOnFrame < 0 ? std::vector<int>{} : std::vector<int>{c.firesOnFrame});
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
