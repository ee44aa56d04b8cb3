#include "pickups/boards/player_feedback_system.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "pickups/boards/board_run.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::BoardRun;

// Seconds of fullness at each prompt while the charge stays full, the run screen playing (and
// clearing) every prompt it is given.
std::vector<float> PromptsWhileFull(BoardRun& r, float seconds, float dt) {
    std::vector<float> at;
    r.Gain(100);
    for (float full = 0.0f; full + dt <= seconds; full += dt) {
        r.Frame(dt);
        EXPECT_EQ(r.Charge().State, ChargeState::Full);
        if (r.Feedback().ShowPrompt) at.push_back(r.Feedback().TimeSinceCharged);
        r.Feedback().ShowPrompt = false;
    }
    return at;
}

TEST(PlayerFeedback, AnUnusedFullBoardIsPromptedAfter20SThenEvery14S) {
    BoardRun r;
    r.Prepare();
    // Frames of 0.75 s: each prompt comes on the first frame at or after its time, and a repeat
    // counts from the frame of the prompt before it.
    EXPECT_EQ(PromptsWhileFull(r, 49.0f, 0.75f), (std::vector<float>{20.25f, 34.5f, 48.75f}));
    EXPECT_EQ(r.Feedback().LastTimeShown, 48.75f);

    r.Tap();
    r.Frame();
    EXPECT_EQ(r.Feedback().TimeSinceCharged, 0.0f) << "leaving full resets the timers";
    EXPECT_EQ(r.Feedback().LastTimeShown, 0.0f);
    EXPECT_FALSE(r.Feedback().ShowPrompt);
}

TEST(PlayerFeedback, PlayersWhoRodeEnoughBoardsAreNotPrompted) {
    struct Case {
        int profile, thisRun;
        bool prompted;
    };
    const Case cases[] = {{3, 0, false}, {2, 1, false}, {2, 0, true}, {0, 2, true}};
    for (const Case& c : cases) {
        BoardRun r;
        r.Prepare();
        r.shared.Profile->SetBoardActivatedTimes(c.profile);
        r.Data().BoardActivatedTimes = c.thisRun;
        EXPECT_EQ(!PromptsWhileFull(r, 21.0f, 0.5f).empty(), c.prompted)
            << c.profile << " boards in the profile and " << c.thisRun << " in this run";
    }
}

}  // namespace
}  // namespace zarn::tubeway2
