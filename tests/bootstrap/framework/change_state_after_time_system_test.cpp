/*
 * Drives the timed state change in virtual time and records the frames on which it requests its
 * state. Each case enters the state twice over the same systems, so the span has to be measured
 * anew from each entry. The time sync system stands first in the list and so runs before the
 * system under test in each frame.
 */
#include "bootstrap/framework/change_state_after_time_system.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bootstrap/framework/time_sync_system.hpp"
#include "game_loop_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using namespace std::chrono_literals;
using ChangeStateAfterTimeSystemTest = EngineTest;

TEST_F(ChangeStateAfterTimeSystemTest, RequestsOnceWhenTheScaledTimeSinceEntryReachesTheSpan) {
    struct Case {
        const char* name;
        plat::Duration span;
        float timeScale;
        int firesOnFrame;  // -1: never (within 30 frames of 1/60 s)
    };
    // A frame lasts about 16.7 ms. At normal speed two frames give 33.3 ms and three give 50 ms,
    // so 40 ms is reached on frame 3; at half speed four give 33.3 ms and five 41.7 ms, hence
    // frame 5.
    const Case cases[] = {
        {"no span: the first frame", 0ms, 1.0f, 1},     {"no span while paused: still the first frame", 0ms, 0.0f, 1},
        {"a span while paused: never", 40ms, 0.0f, -1}, {"a span at normal speed", 40ms, 1.0f, 3},
        {"a span in slow motion", 40ms, 0.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::ecs::World world;
        SharedData shared;
        auto groups = Groups(world, shared,
                             {std::make_shared<TimeSyncSystem>(),
                              std::make_shared<ChangeStateAfterTimeSystem>(c.span, GameState::Terminate)});
        // The engine outlives a case, so the scale is set each time rather than inherited from the
        // previous one.
        harness.engine().set_time_scale(c.timeScale);
        for (int entry = 0; entry < 2; ++entry) {
            SCOPED_TRACE(entry == 0 ? "first entry" : "second entry");
            groups.Init->init();
            std::vector<int> fired;
            for (int frame = 1; frame <= 30; ++frame) {
                harness.frame();
                groups.Run->run();
                for (GameState s : Requests(shared)) {
                    EXPECT_EQ(s, GameState::Terminate);
                    fired.push_back(frame);
                }
                // Without the reset, one request would be counted again on each later frame.
                shared.Events.ResetAll();
            }
            EXPECT_EQ(fired, c.firesOnFrame < 0 ? std::vector<int>{} : std::vector<int>{c.firesOnFrame});
        }
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
