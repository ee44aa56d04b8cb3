/*
 * Shared scaffolding for the game loop tests: it builds system groups and whole games from plain
 * lists, and records what the systems do. Probes append their roles to one common trace, so the
 * order of calls across groups can be compared as a single list. State requests travel over the
 * event bus in the shared data, from where they can be read without being removed. The engine
 * fixture adds virtual time, a captured console and a check for failures that no one observed.
 */
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bootstrap/framework/game_systems.hpp"
#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/ecs/ecs_systems_builder.hpp"
#include "core/ecs/system_state_machine.hpp"
#include "core/log/log.hpp"
#include "core/log/log_channel_console.hpp"
#include "platform/async/async.hpp"
#include "platform/ecs/inject.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {

using Trace = std::vector<std::string>;
using SystemPtr = std::shared_ptr<common::IEcsSystem>;
using SystemList = std::vector<SystemPtr>;

// Notes each of its roles as "<label>.<role>" and the shared state each run sees. Its load
// may span frames, and fails with LoadFailure when one is set.
class Probe final : public common::EcsSystem<Probe>,
                    public plat::ecs::IInit,
                    public plat::ecs::IRun,
                    public plat::ecs::IDestroy,
                    public common::IEcsLoadSystem,
                    public common::IEcsDefocusSystem {
public:
    static constexpr std::string_view ClassName = "Probe";

    Probe(std::string label, Trace& trace, int loadFrames = 0)
        : _label(std::move(label)), _trace(trace), _loadFrames(loadFrames) {}

    plat::async::Task<> Load(plat::ecs::Systems&) override {
        // Noted when the load starts, not when it ends, so a load lasting several frames shows in
        // the trace at once.
        Note("load");
        // The failure comes back inside the task instead of being thrown from the call, and it
        // wins over any delay.
        if (LoadFailure) return plat::async::from_exception(LoadFailure);
        return _loadFrames > 0 ? plat::async::delay_frames(_loadFrames) : plat::async::completed();
    }
    void init(plat::ecs::Systems&) override { Note("init"); }
    void run(plat::ecs::Systems&) override {
        Note("run");
        // Read at the moment of the run, so it shows what a system sees in that frame even if the
        // state changes later in it.
        Seen.push_back(_shared->State.Current);
    }
    void destroy(plat::ecs::Systems&) override { Note("destroy"); }
    void Defocus(plat::ecs::Systems&) override { Note("defocus"); }

    std::vector<GameState> Seen;
    // Null means that the load succeeds; it is set before the probe's state is entered.
    std::exception_ptr LoadFailure;

private:
    void Note(const char* role) { _trace.push_back(_label + "." + role); }

    plat::ecs::InjectShared<SharedData> _shared{this};
    std::string _label;
    // A reference, so the trace must outlive the probe, and probes given the same trace write into
    // one sequence.
    Trace& _trace;
    int _loadFrames;
};

// The four groups of one set, as the game's wiring builds them.
inline common::EcsSystemGroups Groups(plat::ecs::World& world, SharedData& shared, const SystemList& systems) {
    // The builder takes the address of the shared data, so world and shared data have to outlive
    // the returned groups.
    common::EcsSystemsBuilder builder(common::Log::Null(), world, &shared);
    // Added one by one in list order, which is also the order of their runs.
    for (const SystemPtr& system : systems) builder.Add({system});
    return builder.Build();
}

struct GameLayout {
    SystemList Early;
    SystemList Late;
    std::vector<std::pair<GameState, SystemList>> States;
};

inline std::shared_ptr<GameSystems> MakeGame(const GameLayout& layout) {
    // World and shared data live on the heap, so the references handed to the groups stay valid
    // when ownership moves into the game at the end.
    auto world = std::make_unique<plat::ecs::World>();
    auto shared = std::make_unique<SharedData>();
    auto early = Groups(*world, *shared, layout.Early);
    auto late = Groups(*world, *shared, layout.Late);
    std::vector<std::pair<GameState, common::EcsSystemGroups>> states;
    // Each state gets groups of its own, over the same world and shared data as early and late;
    // that is how they see one bus.
    for (const auto& [id, systems] : layout.States) states.emplace_back(id, Groups(*world, *shared, systems));
    auto machine = std::make_unique<common::SystemStateMachine<GameState>>(common::Log::Null(), std::move(states));
    return std::make_shared<GameSystems>(std::move(world), std::move(early), std::move(late), std::move(machine),
                                         std::move(shared));
}

// The requests pushed on the frame's bus so far, in order.
inline std::vector<GameState> Requests(const SharedData& shared) {
    // Reading leaves the bus as it is, so a test that runs several frames by hand must reset it
    // between them.
    std::vector<GameState> out;
    for (const StateChangeEvent& e : shared.Events.All<StateChangeEvent>()) out.push_back(e.NextState);
    return out;
}

// A start-up item's context: a console channel with every level, and the given token.
class TestContext final : public IBootstrapContext {
public:
    explicit TestContext(plat::async::CancellationToken token = {}) : _token(std::move(token)) {}
    const common::Log& Log() const override { return _log; }
    plat::async::CancellationToken Token() const override { return _token; }

private:
    common::Log _log{std::make_shared<common::LogChannelConsole>("Bootstrap", common::LogLevel::All)};
    plat::async::CancellationToken _token;
};

// An engine in virtual time, the console captured, and failures nobody observed failing the test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        // Installed once the members exist, since the handler writes into one of them; the earlier
        // handler is kept for putting back.
        _previous = plat::async::set_unobserved_handler(
            [this](std::exception_ptr e) { unobserved.push_back(plat::type_name_of(e) + ": " + plat::message_of(e)); });
    }
    // Restored before the members are destroyed, so that the handler cannot be called later with a
    // dangling pointer to this fixture.
    ~EngineTest() override { plat::async::set_unobserved_handler(std::move(_previous)); }
    void TearDown() override { EXPECT_EQ(unobserved, std::vector<std::string>{}) << "failures nobody observed"; }

    plat::testing::LogCapture console;
    std::vector<std::string> unobserved;
    // Declared before the harness and therefore destroyed after it: probes that live until the
    // engine is torn down can still write here.
    Trace trace;
    plat::testing::EngineHarness harness;

private:
    plat::async::UnobservedHandler _previous;
};

}  // namespace zarn::tubeway2::testing
