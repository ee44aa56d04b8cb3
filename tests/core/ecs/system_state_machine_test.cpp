/*
 * Drives a state machine over real system groups and checks it from three sides: the returned
 * task, the captured console lines and the trace of role calls. The fixture registers Home and Run
 * with one gate system each and Over with no groups, while None is never registered. A test picks
 * the outcome by setting flags on a gate before the switch that reaches it, then settles the
 * gate's load by hand. Trace and console lines pile up across switches, so tests clear them before
 * the step they examine.
 */
#include "core/ecs/system_state_machine.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ecs/ecs_systems_builder.hpp"
#include "core/log/log_channel_console.hpp"
#include "platform/async/async.hpp"
#include "platform/base/console.hpp"
#include "platform/base/time.hpp"
#include "test_systems.hpp"

namespace zarn::common {
namespace {

enum class Mode { None, Home, Run, Over };

std::string_view enum_name(Mode m) {
    switch (m) {
        case Mode::None: return "None";
        case Mode::Home: return "Home";
        case Mode::Run: return "Run";
        case Mode::Over: return "Over";
    }
    return {};
}

// A state system whose load waits for the test, and whose destroy may fail.
struct Gate : testing::EveryRole<Gate> {
    static constexpr std::string_view ClassName = "Gate";
    using EveryRole::EveryRole;
    plat::async::TaskCompletionSource<> loaded;
    bool wait = false;
    bool fail_destroy = false;
    plat::async::Task<> Load(plat::ecs::Systems& s) override {
        // The base call comes first, so the trace shows "Gate.load" even while the returned task
        // is still pending.
        auto started = EveryRole::Load(s);
        return wait ? loaded.task() : started;
    }
    void destroy(plat::ecs::Systems& s) override {
        // Recording before the throw lets the trace show that destroy was reached even when it
        // fails.
        EveryRole::destroy(s);
        if (fail_destroy) throw plat::InvalidOperationException("destroy failed");
    }
};

class SystemStateMachineTest : public ::testing::Test {
protected:
    SystemStateMachineTest() {
        std::vector<std::pair<Mode, EcsSystemGroups>> states;
        // The loop order fixes the indices the tests rely on: gates[0] belongs to Home and
        // gates[1] to Run.
        for (Mode m : {Mode::Home, Mode::Run}) {
            auto system = std::make_shared<Gate>(&trace);
            gates.push_back(system);
            // The builder logs to a null log and the machine to the captured one, so the exact
            // line comparisons see no builder output.
            states.emplace_back(m, EcsSystemsBuilder(Log::Null(), world).Add({system}).Build());
        }
        states.emplace_back(Mode::Over, EcsSystemGroups{});  // a state without groups
        machine = std::make_unique<SystemStateMachine<Mode>>(log, std::move(states));
    }

    // Drains the capture: each call returns only the lines written since the previous one. Tests
    // also call it just to discard lines.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& l : console.lines()) out.push_back(l.text);
        console.clear();
        return out;
    }

    // Declaration order matters, since members are destroyed in reverse. The machine and the gates
    // go before the trace that the gates point to, and the runtime goes before the clock it was
    // given.
    plat::ManualClock clock;
    plat::async::Runtime runtime{clock};
    plat::ecs::World world;
    plat::ConsoleCapture console;
    Log log{std::make_shared<LogChannelConsole>("game", LogLevel::All)};
    testing::Trace trace;
    std::vector<std::shared_ptr<Gate>> gates;
    std::unique_ptr<SystemStateMachine<Mode>> machine;
};

TEST_F(SystemStateMachineTest, TheFirstSwitchLoadsAndInitialisesWithoutDestroying) {
    auto done = machine->SwitchTo(Mode::Home);
    EXPECT_TRUE(done.is_succeeded());
    EXPECT_EQ(machine->Current(), Mode::Home);
    // With no state to leave, the message has no "from" part; compare "Transition from Home to
    // Run" further down.
    EXPECT_EQ(Lines(), std::vector<std::string>{"Transition to Home"});
    EXPECT_EQ(trace, (testing::Trace{"Gate.load", "Gate.pre_init", "Gate.init"}));
    trace.clear();
    machine->Run();
    machine->Defocus();
    EXPECT_EQ(trace, (testing::Trace{"Gate.run", "Gate.defocus"}));
}

TEST_F(SystemStateMachineTest, SwitchingToTheCurrentStateOnlyWarns) {
    (void)machine->SwitchTo(Mode::Home);
    Lines();
    trace.clear();
    auto again = machine->SwitchTo(Mode::Home);
    EXPECT_TRUE(again.is_succeeded());
    EXPECT_EQ(Lines(), std::vector<std::string>{"Already in state: Home"});
    EXPECT_TRUE(trace.empty()) << "nothing destroyed or reloaded";
}

TEST_F(SystemStateMachineTest, RequestsDuringALoadingSwitch) {
    (void)machine->SwitchTo(Mode::Home);
    gates[1]->wait = true;
    Lines();
    // Home is left first, then the load of Run's gate stays pending, so the switch stops halfway.
    auto first = machine->SwitchTo(Mode::Run);
    EXPECT_FALSE(first.is_done());
    EXPECT_EQ(machine->Current(), Mode::None) << "no current state while loading";
    EXPECT_EQ(machine->Target(), Mode::Run);
    // Drops what leaving Home and starting the load recorded, so that a stray "Gate.run" would be
    // the only entry.
    trace.clear();
    machine->Run();
    EXPECT_TRUE(trace.empty()) << "no run group runs during a switch";

    auto same = machine->SwitchTo(Mode::Run);
    // A succeeded task therefore does not prove that the state is current; a caller who needs that
    // must check Current().
    EXPECT_TRUE(same.is_succeeded()) << "completes at once, before the switch under way";
    auto other = machine->SwitchTo(Mode::Home);
    ASSERT_TRUE(other.is_faulted());
    EXPECT_EQ(plat::type_name_of(other.exception()), "zarn::common::NotReadyForStateChangeException");

    // Settling the load finishes the switch within this call, so the next line can check it
    // without stepping the runtime.
    gates[1]->loaded.set_result();
    EXPECT_TRUE(first.is_succeeded()) << "the pending switch completes normally";
    EXPECT_EQ(machine->Current(), Mode::Run);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Transition from Home to Run", "Already in transition to state: Run",
                                                 "Not ready for state change"}));
}

TEST_F(SystemStateMachineTest, AFailedLoadLeavesNoStateAndAcceptsTheNextSwitch) {
    gates[0]->wait = true;
    auto failing = machine->SwitchTo(Mode::Home);
    gates[0]->loaded.set_exception(std::make_exception_ptr(plat::FormatException("bad config")));
    ASSERT_TRUE(failing.is_faulted());
    EXPECT_EQ(plat::message_of(failing.exception()), "bad config");
    EXPECT_EQ(machine->Current(), Mode::None);
    // The target must be cleared too, or the next request would be judged against a switch that
    // has already ended.
    EXPECT_EQ(machine->Target(), Mode::None);
    const auto lines = Lines();
    // The first line is the transition message and the error follows it, hence at least three.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Error while loading loading systems");
    EXPECT_EQ(lines[2], "plat::FormatException: bad config");

    EXPECT_TRUE(machine->SwitchTo(Mode::Run).is_succeeded());
    EXPECT_EQ(machine->Current(), Mode::Run);
}

TEST_F(SystemStateMachineTest, AFailedDestroyEndsTheSwitchInsteadOfBlockingLaterOnes) {
    (void)machine->SwitchTo(Mode::Home);
    // Set on Home's gate because destroy runs on the state being left, not on the one being
    // entered.
    gates[0]->fail_destroy = true;
    auto failing = machine->SwitchTo(Mode::Run);
    ASSERT_TRUE(failing.is_faulted());
    EXPECT_EQ(plat::message_of(failing.exception()), "destroy failed");
    EXPECT_EQ(machine->Current(), Mode::None);
    // The flag is still set on Home's gate, so success here shows that Home is not destroyed a
    // second time.
    EXPECT_TRUE(machine->SwitchTo(Mode::Run).is_succeeded()) << "a later switch is accepted";
    EXPECT_EQ(machine->Current(), Mode::Run);
}

TEST_F(SystemStateMachineTest, StatesWithoutGroupsAndUndefinedStates) {
    (void)machine->SwitchTo(Mode::Home);
    trace.clear();
    EXPECT_TRUE(machine->SwitchTo(Mode::Over).is_succeeded());
    EXPECT_EQ(machine->Current(), Mode::Over) << "current at once after the old state is destroyed";
    EXPECT_EQ(trace, (testing::Trace{"Gate.destroy", "Gate.post_destroy"}));
    trace.clear();
    EXPECT_TRUE(machine->SwitchTo(Mode::Home).is_succeeded());
    EXPECT_EQ(trace, (testing::Trace{"Gate.load", "Gate.pre_init", "Gate.init"})) << "re-entering reuses the groups";

    Lines();
    // None is a valid enum value but was not among the states given to the machine. The request is
    // refused before anything is destroyed, so Home stays current.
    auto undefined = machine->SwitchTo(Mode::None);
    ASSERT_TRUE(undefined.is_faulted());
    EXPECT_EQ(plat::type_name_of(undefined.exception()), "zarn::common::InvalidStateException");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Cannot switch to undefined state: None"});
    EXPECT_EQ(machine->Current(), Mode::Home);
}

}  // namespace
}  // namespace zarn::common
