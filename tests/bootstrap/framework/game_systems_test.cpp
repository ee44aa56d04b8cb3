/*
 * Tests the whole game loop: loading, the order of groups within a frame, switching states,
 * refused and failed switches, loss of focus and the runner that drives it all. Some tests call
 * the end-of-frame step directly, while others hand the game to a runner and let engine frames
 * drive it. In both, a request is pushed on the bus, the last one is applied at the end of the
 * frame, and the bus is cleared. The probes' common trace shows in which order things happened.
 */
#include "bootstrap/framework/game_systems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/framework/change_state_on_run_system.hpp"
#include "bootstrap/framework/cleanup_component_system.hpp"
#include "bootstrap/framework/game_system.hpp"
#include "bootstrap/framework/game_systems_runner.hpp"
#include "bootstrap/framework/time_sync_system.hpp"
#include "bootstrap/model/cleanup_component.hpp"
#include "bootstrap/model/game_component.hpp"
#include "game_loop_support.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2::testing {
namespace {

class GameSystemsTest : public EngineTest {
protected:
    // Initialises with None (driving frames while it loads) and hands the game to a runner.
    std::shared_ptr<GameSystems> Start(const GameLayout& layout) {
        auto game = MakeGame(layout);
        auto init = game->Initialize(GameState::None);
        EXPECT_TRUE(harness.complete(init)) << "Initialize did not end";
        // EXPECT is used because ASSERT needs a function returning void. The message is evaluated
        // only when the check fails, so a null exception is not asked for its text.
        EXPECT_EQ(init.exception(), nullptr) << plat::message_of(init.exception());
        GameSystemsRunner::Run(game);
        return game;
    }

    // The trace from here on.
    Trace TakeTrace() { return std::exchange(trace, {}); }

    std::shared_ptr<Probe> Make(std::string label, int loadFrames = 0) {
        return std::make_shared<Probe>(std::move(label), trace, loadFrames);
    }
};

TEST_F(GameSystemsTest, InitializeLoadsEarlyAndLateTogetherThenEntersTheFirstState) {
    auto game = MakeGame({{Make("early", 2)}, {Make("late", 1)}, {{GameState::None, {Make("none")}}}});
    auto init = game->Initialize(GameState::None);
    ASSERT_TRUE(harness.complete(init));
    EXPECT_EQ(init.exception(), nullptr);
    // Late loads for one frame and early for two, yet early.init still comes first: the order of
    // the inits is fixed and does not follow which load ends first. The first state starts loading
    // only after both are initialised.
    EXPECT_EQ(trace, (Trace{"early.load", "late.load", "early.init", "late.init", "none.load", "none.init"}));
    EXPECT_EQ(game->States().Current(), GameState::None);
}

TEST_F(GameSystemsTest, EachFrameRunsEarlyThenTheStateThenLate) {
    auto early = Make("early");
    Start({{early, Make("early2")}, {Make("late")}, {{GameState::None, {Make("none")}}}});
    // Drops the load and init notes left by the start, so the comparison begins with a run.
    TakeTrace();
    harness.frames(2);
    EXPECT_EQ(TakeTrace(), (Trace{"early.run", "early2.run", "none.run", "late.run",  //
                                  "early.run", "early2.run", "none.run", "late.run"}));
    EXPECT_EQ(early->Seen, (std::vector<GameState>{GameState::None, GameState::None}));
}

// There is no runner here, so the end-of-frame step is called by hand. The states have no systems
// and nothing to load, which lets a switch finish within that one call.
TEST_F(GameSystemsTest, TheLastRequestOfAFrameWinsAndTheBusIsClearedAfterEveryFrame) {
    auto game = MakeGame({{}, {}, {{GameState::None, {}}, {GameState::Home, {}}, {GameState::Run, {}}}});
    ASSERT_TRUE(harness.complete(game->Initialize(GameState::None)));
    // Run is pushed first and Home second; the game ends in Home, so the later request replaces
    // the earlier one.
    game->Shared().Events.Push(StateChangeEvent(GameState::Run));
    game->Shared().Events.Push(StateChangeEvent(GameState::Home));
    game->MaybeTransition();
    EXPECT_EQ(game->States().Current(), GameState::Home);
    EXPECT_TRUE(Requests(game->Shared()).empty()) << "the bus is cleared after the frame";

    // An event type unrelated to state changes, to show that clearing is not limited to requests.
    struct Other {
        int Value = 0;
    };
    game->Shared().Events.Push(Other{3});
    game->MaybeTransition();
    EXPECT_EQ(game->Shared().Events.All<Other>().Count(), 0) << "a frame without a request clears the bus too";
    EXPECT_EQ(game->States().Current(), GameState::Home);
}

TEST_F(GameSystemsTest, TheFrameRecorderSeesTheWholeBusBeforeTheRequestIsAppliedAndTheBusCleared) {
    auto game = MakeGame({{}, {}, {{GameState::None, {}}, {GameState::Home, {}}}});
    ASSERT_TRUE(harness.complete(game->Initialize(GameState::None)));
    std::vector<std::pair<int, GameState>> seen;  // requests on the bus, and the state then
    // The lambda captures the game pointer by reference, so the game does not end up owning itself
    // through its recorder.
    game->SetFrameRecorder([&](const SharedData& shared) {
        seen.emplace_back(static_cast<int>(Requests(shared).size()), game->States().Current());
    });
    game->Shared().Events.Push(StateChangeEvent(GameState::Home));
    game->MaybeTransition();
    game->MaybeTransition();
    // The first call sees the request while the state is still None; the second sees an empty bus
    // in Home. The recorder is thus called on a frame without a request too.
    EXPECT_EQ(seen, (std::vector<std::pair<int, GameState>>{{1, GameState::None}, {0, GameState::Home}}));
}

TEST_F(GameSystemsTest, WhileAStateLoadsEarlyAndLateRunAndTheStateReadsNone) {
    auto early = Make("early");
    auto game =
        Start({{early}, {Make("late")}, {{GameState::None, {Make("none")}}, {GameState::Home, {Make("home", 5)}}}});
    game->Shared().Events.Push(StateChangeEvent(GameState::Home));
    TakeTrace();
    // Also cleared, so that the counts below start with the frame in which the switch begins.
    early->Seen.clear();
    harness.frame();  // none runs, then the switch starts in the late callback
    EXPECT_EQ(game->States().Target(), GameState::Home);
    harness.frame();
    harness.frame();
    // None is a registered state and also what is read between states. The trace below tells them
    // apart: after none.destroy there is no further none.run.
    ASSERT_EQ(game->States().Current(), GameState::None) << "still loading";
    // The first frame still runs the old state and then begins the switch; the next two run just
    // early and late, because home needs five frames to load.
    EXPECT_EQ(TakeTrace(), (Trace{"early.run", "none.run", "late.run", "none.destroy", "home.load",  //
                                  "early.run", "late.run", "early.run", "late.run"}));
    ASSERT_TRUE(harness.until([&] { return game->States().Current() == GameState::Home; }, 10));
    // Exactly one frame after Home is entered, which is why a single entry in the seen states
    // differs from None below.
    harness.frame();
    const Trace last = TakeTrace();
    EXPECT_EQ(std::vector<std::string>(last.end() - 3, last.end()), (Trace{"early.run", "home.run", "late.run"}));
    EXPECT_EQ(early->Seen.front(), GameState::None);
    EXPECT_EQ(static_cast<std::size_t>(std::count(early->Seen.begin(), early->Seen.end(), GameState::None)),
              early->Seen.size() - 1)
        << "None while loading, Home once entered";
    EXPECT_EQ(early->Seen.back(), GameState::Home);
}

TEST_F(GameSystemsTest, ARequestWhileASwitchLoadsIsRefusedWithAWarningAndTheLoadingSwitchCompletes) {
    struct Case {
        const char* name;
        GameState request;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"another state", GameState::Run, {"Not ready for state change to Run: still switching to Home"}},
        {"the state being entered, which the machine tells as information", GameState::Home, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The engine, trace and console are shared by the cases, so leftovers would spoil the
        // counts of home.load and run.load.
        trace.clear();
        auto game = Start(
            {{}, {}, {{GameState::None, {}}, {GameState::Home, {Make("home", 3)}}, {GameState::Run, {Make("run")}}}});
        game->Shared().Events.Push(StateChangeEvent(GameState::Home));
        // Starts the switch. Home loads for three frames, so the next request arrives while the
        // load is still under way.
        harness.frame();
        ASSERT_EQ(game->States().Target(), GameState::Home);
        // Leaves only what the refused request causes to be counted.
        console.clear();
        game->Shared().Events.Push(StateChangeEvent(c.request));
        harness.frame();
        std::vector<std::string> warnings;
        for (const plat::ConsoleLine& line : console.lines())
            if (line.severity == plat::LogSeverity::Warning) warnings.push_back(line.text);
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(console.count(plat::LogSeverity::Error), 0u) << "a refusal is no failure";
        EXPECT_FALSE(game->LastFailedSwitch()) << "so whoever drives the game goes on";
        ASSERT_TRUE(harness.until([&] { return game->States().Current() == GameState::Home; }, 10));
        // Gives a request that had been kept for later the time to take effect; staying in Home
        // shows that it was dropped.
        harness.frames(3);
        EXPECT_EQ(game->States().Current(), GameState::Home) << "the refused request is not retried";
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "home.load"), 1) << "nor the loading switch started again";
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "run.load"), 0);

        // The probe for Run loads without delay, so one frame is enough to request the state and
        // enter it.
        game->Shared().Events.Push(StateChangeEvent(GameState::Run));
        harness.frame();
        EXPECT_EQ(game->States().Current(), GameState::Run) << "a request after the switch is accepted";
        // Removes this case's runner, which would otherwise go on driving its game during the next
        // case. The frame afterwards lets the removal take effect.
        for (auto* runner : harness.engine().find_objects_of_type<GameSystemsRunner>())
            runner->scene_object().destroy();
        harness.frame();
    }
}

// The fixture's teardown adds a condition: the failed load must not be reported as unobserved, so
// the game has to take the exception in and not merely log it.
TEST_F(GameSystemsTest, AStateWhoseLoadFailsIsLoggedWithItsCauseAndKeptAsTheFailedSwitch) {
    auto home = Make("home");
    home->LoadFailure = std::make_exception_ptr(plat::FormatException("no character config"));
    auto game = Start({{}, {}, {{GameState::None, {Make("none")}}, {GameState::Home, {home}}, {GameState::Run, {}}}});
    EXPECT_FALSE(game->LastFailedSwitch()) << "nothing failed yet";
    game->Shared().Events.Push(StateChangeEvent(GameState::Home));
    harness.frames(3);
    EXPECT_EQ(game->States().Current(), GameState::None);
    // The target falls back to None as well, so the game is not left waiting for Home.
    EXPECT_EQ(game->States().Target(), GameState::None) << "no state runs after the failed load";
    EXPECT_TRUE(console.contains("Error while switching states:"));
    EXPECT_TRUE(console.contains("plat::FormatException: no character config")) << "the cause";
    EXPECT_TRUE(console.contains("Could not switch to state Home")) << "the state";
    ASSERT_TRUE(game->LastFailedSwitch());
    EXPECT_EQ(game->LastFailedSwitch()->State, GameState::Home);
    // Two exception pointers are equal only when they refer to the same exception object, so this
    // checks that the original is kept and not a replacement.
    EXPECT_EQ(game->LastFailedSwitch()->Failure, home->LoadFailure);

    game->Shared().Events.Push(StateChangeEvent(GameState::Run));
    harness.frame();
    EXPECT_EQ(game->States().Current(), GameState::Run) << "a later request is still accepted";
    // A successful switch does not clear the record, so it tells what failed last and not whether
    // the game is in trouble now.
    EXPECT_EQ(game->LastFailedSwitch()->State, GameState::Home) << "the failure stays on record";
}

// Focus false and pause true each cause one pass over the systems; focus true and pause false
// cause none. Being unfocused already does not suppress the pass for a pause, so that case gives
// two.
TEST_F(GameSystemsTest, LossOfFocusOrPauseDefocusesEarlyStateAndLate) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> notices;  // (is pause, value)
        long calls;
    };
    const Case cases[] = {
        {"focus lost, then regained", {{false, false}, {false, true}}, 1},
        {"paused, then resumed", {{true, true}, {true, false}}, 1},
        {"paused while unfocused", {{false, false}, {true, true}}, 2},
        {"focus gained only", {{false, true}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start({{Make("early"), Make("early2")}, {Make("late")}, {{GameState::None, {Make("none")}}}});
        // Has to come before the notices, which are meant for a runner that is already started.
        harness.frame();  // the runner has started
        for (const auto& [pause, value] : c.notices) {
            if (pause) harness.engine().application().inject_pause(value);
            else harness.engine().application().inject_focus(value);
        }
        // Taken after the notices are injected but before the frame, so the calls expected below
        // must come from the frame that delivers them.
        TakeTrace();
        harness.frame();
        Trace defocus;
        for (const std::string& line : TakeTrace())
            if (line.ends_with(".defocus")) defocus.push_back(line);
        // The state has one probe, so its notes count the passes.
        EXPECT_EQ(std::count(defocus.begin(), defocus.end(), "none.defocus"), c.calls);
        if (c.calls > 0) {
            // One pass writes four notes, so with at least one pass the first four are there to
            // compare. Early goes through its systems in reverse, unlike in a run.
            EXPECT_EQ(std::vector<std::string>(defocus.begin(), defocus.begin() + 4),
                      (Trace{"early2.defocus", "early.defocus", "none.defocus", "late.defocus"}))
                << "early last system first, then the state, then late";
        }
        // Back to focused and running for the next case.
        harness.engine().application().inject_focus(true);
        // The engine keeps focus and pause across cases; without putting them back, the next case
        // would begin in the wrong condition.
        harness.engine().application().inject_pause(false);
        harness.frame();
        for (auto* runner : harness.engine().find_objects_of_type<GameSystemsRunner>())
            runner->scene_object().destroy();
        harness.frame();
    }
}

TEST_F(GameSystemsTest, TheRunnerObjectSurvivesSceneLoads) {
    auto none = Make("none");
    Start({{}, {}, {{GameState::None, {none}}}});
    auto runners = harness.engine().find_objects_of_type<GameSystemsRunner>();
    ASSERT_EQ(runners.size(), 1u);
    EXPECT_EQ(runners[0]->scene_object().name(), "GameSystemsRunner");
    // An ordinary object would go with its scene; the frames that follow let the unload happen
    // before the runner is looked for again.
    harness.engine().scenes().unload_scene();
    harness.frames(2);
    EXPECT_EQ(harness.engine().find_objects_of_type<GameSystemsRunner>().size(), 1u);
    TakeTrace();
    harness.frame();
    // A single run shows that the surviving runner still drives the game, and that no second one
    // does.
    EXPECT_EQ(TakeTrace(), Trace{"none.run"});
}

TEST_F(GameSystemsTest, TheGameCyclesThroughItsStatesDrivenByTheRunner) {
    // Each state gets a system that requests the following state on its first run, so the game
    // moves on without help from the test.
    auto next = [](GameState to) { return std::make_shared<ChangeStateOnRunSystem>(to); };
    auto game = Start({{std::make_shared<GameSystem>(), std::make_shared<TimeSyncSystem>()},
                       {},
                       {{GameState::None, {next(GameState::Home)}},
                        {GameState::Home, {next(GameState::HomeToRun)}},
                        {GameState::HomeToRun, {next(GameState::Run)}},
                        {GameState::Run, {next(GameState::RunOver)}},
                        {GameState::RunOver, {next(GameState::Transition)}},
                        {GameState::Transition, {next(GameState::Cleanup)}},
                        {GameState::Cleanup, {std::make_shared<CleanupComponentSystem>(), next(GameState::Home)}},
                        {GameState::Terminate, {}}}});
    plat::ecs::World& world = game->World();
    // Starts with None because that state was already entered during the start.
    std::vector<GameState> visited{game->States().Current()};
    bool marked = false;
    // Stops at the tenth state, which is the second Run; the limit of 40 frames ends the loop if
    // the cycle gets stuck.
    for (int frame = 0; frame < 40 && visited.size() < 10; ++frame) {
        harness.frame();
        if (game->States().Current() != visited.back()) visited.push_back(game->States().Current());
        // Marks two entities in the first Run only. The second Run adds none, so the count of zero
        // at the end reflects the Cleanup passed in between.
        if (!marked && game->States().Current() == GameState::Run) {
            world.pool<CleanupComponent>().add(world.new_entity());
            world.pool<CleanupComponent>().add(world.new_entity());
            marked = true;
        }
    }
    using enum GameState;
    EXPECT_EQ(visited,
              (std::vector<GameState>{None, Home, HomeToRun, Run, RunOver, Transition, Cleanup, Home, HomeToRun, Run}));
    EXPECT_TRUE(marked);
    EXPECT_EQ(world.filter(plat::ecs::Mask().inc<CleanupComponent>()).size(), 0) << "removed on entering Cleanup";
    // The game system belongs to the early group, which is not entered again with each state, so
    // its entity is neither duplicated nor lost over the cycle.
    EXPECT_EQ(world.filter(plat::ecs::Mask().inc<GameComponent>()).size(), 1) << "the game entity stays";
    EXPECT_GT(game->Shared().Time.Total, 0.0f) << "the clock is synced every frame";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
