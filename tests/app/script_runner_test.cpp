// The runner's frame counting: the frame a state's visit begins, a step's ticks in frames at
// each accepted rate, and the last frame a wait may hold in. The game is one whose states have
// no systems, switched by the test at the frames it chooses.
#include "script_runner.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/framework/game_systems.hpp"
#include "core/ecs/system_state_machine.hpp"
#include "core/log/log.hpp"
#include "platform/testing/engine_harness.hpp"
#include "script.hpp"

namespace zarn::app {
namespace {

using tubeway2::GameState;
using Switches = std::map<std::int64_t, GameState>;

class ScriptRunnerFrames : public ::testing::Test {
protected:
    // Plays the script at fps on a new game, entering each state in its frame (after the
    // runner's BeforeFrame of it, as a system would); empty when the script held, else its
    // failure.
    std::string Play(const std::string& script, int fps, const Switches& switches) {
        std::vector<std::pair<GameState, common::EcsSystemGroups>> states;
        for (const GameState s : {GameState::Home, GameState::Run, GameState::RunOver})
            states.emplace_back(s, common::EcsSystemGroups{});
        const auto game = std::make_shared<tubeway2::GameSystems>(
            std::make_unique<plat::ecs::World>(), common::EcsSystemGroups{}, common::EcsSystemGroups{},
            std::make_unique<common::SystemStateMachine<GameState>>(common::Log::Null(), std::move(states)),
            std::make_unique<tubeway2::SharedData>());
        ScriptRunner runner(_harness.engine(), ParseScript(script), fps);
        for (std::int64_t frame = 0; frame < 1000 && !runner.Failed() && !runner.Finished(); ++frame) {
            runner.BeforeFrame(frame, game);
            if (const auto at = switches.find(frame); at != switches.end()) {
                const auto entered = game->States().SwitchTo(at->second);
                EXPECT_TRUE(entered.is_succeeded()) << "frame " << frame;
            }
            runner.AfterFrame(frame);
        }
        return runner.Finished() ? std::string() : runner.Failure();
    }

private:
    plat::testing::EngineHarness _harness;
};

TEST_F(ScriptRunnerFrames, AStepIsPlayedInTheFrameItsTicksAfterItsAnchorsVisitBegin) {
    // Home is entered in frame 4, so its visit begins with frame 5; a second visit is entered in
    // frame 40. The condition holds only in the frame the step is due: Run is entered the frame
    // before and left in it.
    const struct {
        const char* anchor;
        std::int64_t visitFrame;
    } anchors[] = {{"start", 0}, {"Home", 5}, {"Home#2", 41}};
    for (const int fps : {30, 60, 120}) {
        const std::int64_t framesPerTick = fps / 30;
        for (const auto& a : anchors) {
            const std::int64_t due = a.visitFrame + 3 * framesPerTick;
            Switches switches{{4, GameState::Home}, {30, GameState::RunOver}, {40, GameState::Home}};
            switches[due - 1] = GameState::Run;
            switches[due] = GameState::RunOver;
            for (const int ticks : {2, 3, 4}) {
                const std::string script = std::string(a.anchor) + " +" + std::to_string(ticks) + " expect state Run";
                const std::string failure = Play(script, fps, switches);
                if (ticks == 3) EXPECT_EQ(failure, "") << fps << " fps: " << script;
                else EXPECT_NE(failure.find("did not hold"), std::string::npos) << fps << " fps: " << script;
            }
        }
    }
}

TEST_F(ScriptRunnerFrames, AWaitHoldsInTheFrameThatBeginsAtItsBoundAndFailsAFrameLater) {
    // The wait is due with Home's first frame, 5; its bound in frames is its ticks times the
    // frames of a tick. Run holds when the frame it is entered in has run.
    const struct {
        int fps;
        const char* within;
        std::int64_t boundFrames;
    } bounds[] = {{30, "0.5", 15}, {30, "0.5333333", 16}, {60, "0.5", 30},
                  {60, "0.1", 6},  {120, "0.5", 60},      {120, "0.3", 36}};
    for (const auto& b : bounds) {
        const std::string script = std::string("Home +0 wait state Run within ") + b.within;
        for (const std::int64_t late : {0, 1}) {
            // Entered in the frame that begins at the bound, or in the next one.
            const std::int64_t entered = 5 + b.boundFrames + late;
            const std::string failure = Play(script, b.fps, {{4, GameState::Home}, {entered, GameState::Run}});
            if (late == 0) EXPECT_EQ(failure, "") << b.fps << " fps, " << script;
            else
                EXPECT_EQ(failure, "step at line 1 \"" + script + "\" did not hold within its bound")
                    << b.fps << " fps, " << script;
        }
    }
}

}  // namespace
}  // namespace zarn::app
