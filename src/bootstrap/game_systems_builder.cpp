/*
 * Assembles the game in one pass: it creates the world and the shared record, picks the seed,
 * level scheduler and theme, and puts them all in a GameWiringContext. The subsystems then
 * register their systems in one GameWiring, from which a group set is built for each wiring table.
 * The state sets go into a state machine, and GameSystems takes ownership of everything.
 * Registration has to be complete before the first set is built.
 */
#include "bootstrap/game_systems_builder.hpp"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/framework/game_loop_wiring.hpp"
#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"
#include "core/ecs/ecs_systems_builder.hpp"
#include "core/ecs/system_state_machine.hpp"
#include "core/log/logs.hpp"
#include "debug/debug_wiring.hpp"
#include "level/level_wiring.hpp"
#include "meta/meta_wiring.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/screens/meta_screens_wiring.hpp"
#include "pickups/pickups_wiring.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/time.hpp"
#include "player/player_wiring.hpp"
#include "presentation/presentation_wiring.hpp"
#include "services/services_wiring.hpp"
#include "ui/screens/run/perk_overviews_ui.hpp"
#include "ui/ui_wiring.hpp"

namespace zarn::tubeway2 {

namespace {

// Returns a reference into the caller's vector, so the entry lives only as long as that vector
// does. With three entries and debugging on, index 2 picks the last one, while -1 or 3 falls back
// to the first.
template <class T>
const T& PickEntry(const std::vector<T>& entries, bool enableDebugging, std::int32_t debugIndex, const char* what) {
    if (entries.empty()) throw plat::InvalidOperationException(std::string("The game references list no ") + what);
    // The sign is tested before the cast to size_t, which would turn a negative index into a huge
    // one.
    if (enableDebugging && debugIndex >= 0 && debugIndex < static_cast<std::int32_t>(entries.size()))
        return entries[static_cast<std::size_t>(debugIndex)];
    return entries.front();
}

}  // namespace

std::int32_t ClockMilliseconds(const plat::Clock& clock) {
    const auto now = clock.utc_now().time_since_epoch();
    // The remainder is taken before narrowing, because the full count since the epoch does not fit
    // 32 bits: 1700000000345 gives 345.
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

namespace {

// The engine's clock: virtual in a headless run, so that its track is reproducible; the real
// one only where no runtime runs.
std::int32_t EngineClockMilliseconds() {
    if (const plat::async::Runtime* runtime = plat::async::Runtime::try_current())
        return ClockMilliseconds(runtime->clock());
    // Created on the first call that finds no runtime, then reused.
    static const plat::RealClock real;
    return ClockMilliseconds(real);
}

// The composition root's stand-ins for systems not built yet, each at the row of the system it
// stands for; its removal goes with the commit that builds that system. None is left today.
void WireStandIns(GameWiring&, const GameWiringContext&) {}

}  // namespace

// Sets a default that withBuilder may replace; if Logger is cleared, Build falls back to the null
// log.
GameSystemsBuilder::GameSystemsBuilder() { Logger = common::Logs::Game(); }

std::shared_ptr<GameSystems> GameSystemsBuilder::Build(Services& services, const GameReferences& references,
                                                       const std::function<void(GameSystemsBuilder&)>& withBuilder) {
    // This builder ends with the call, so nothing that outlives it may keep the context's Options
    // reference.
    GameSystemsBuilder builder;
    if (withBuilder) withBuilder(builder);
    return builder.Build(services, references);
}

std::shared_ptr<GameSystems> GameSystemsBuilder::Build(Services& services, const GameReferences& references) {
    // 1. Preparation.
    const common::Log log = Logger ? *Logger : common::Log::Null();
    // World and shared record live on the heap, so references to them stay valid when their owners
    // are moved into GameSystems at the end.
    auto world = std::make_unique<plat::ecs::World>();
    auto shared = std::make_unique<SharedData>();
    shared->Debug = services.Debug;
    if (services.Profile) shared->Profile = services.Profile->PlayerProfile();
    if (EnableFpsCounter) shared->Debug->ShowFPSSimplifed = true;

    // 2.-3. What several states share, then every subsystem's systems at their rows.
    const std::int32_t seed = LevelGenerationRandomSeed ? *LevelGenerationRandomSeed : EngineClockMilliseconds();
    // services.Debug is read here even with EnableDebugging off, since arguments are evaluated
    // before PickEntry tests the flag; it must therefore be set.
    const LevelSchedulerConfigNamedReference& scheduler =
        PickEntry(references.LevelSchedulerConfigs, EnableDebugging, services.Debug->LevelSchedulerID,
                  "level scheduler configurations");
    const ThemeConfigNamedReference& theme =
        PickEntry(references.ThemeConfigs, EnableDebugging, services.Debug->ThemeConfigID, "theme configurations");
    // Mostly references, some to locals of this function, so the context itself must not be kept
    // after the build.
    const GameWiringContext context{log, *this, services, references, *world, *shared, seed, scheduler, theme};
    GameWiring wiring;
    WireGameLoop(wiring, context);
    WireLevel(wiring, context);
    WirePlayer(wiring, context);
    // The perks wait for the run screen's strip; pickups sit below the UI that has it.
    WirePickups(wiring, context, [] { return PerkOverviewsUI::FindWithRunScreen(); });
    WireMeta(wiring, context);
    WireUI(wiring, context);
    WireMetaScreens(wiring, context);
    WirePresentation(wiring, context);
    WireServices(wiring, context);
    WireDebug(wiring, context);
    WireStandIns(wiring, context);

    // 4. The group sets, early and late first, then the states'.
    auto build = [&](WiringTable table) {
        // Every table gets its own builder, but all work on the same world and shared record. The
        // raw pointer passes no ownership.
        common::EcsSystemsBuilder groups(log, *world, shared.get());
        return wiring.Build(table, groups);
    };
    auto early = build(WiringTable::E);
    auto late = build(WiringTable::L);
    auto none = build(WiringTable::N);
    auto home = build(WiringTable::H);
    auto homeToRun = build(WiringTable::HR);
    auto run = build(WiringTable::R);
    auto runOver = build(WiringTable::RO);
    auto transition = build(WiringTable::T);
    auto cleanup = build(WiringTable::C);
    // Terminate has no wiring table, so its set comes from a builder to which nothing was added.
    auto terminate = common::EcsSystemsBuilder(log, *world, shared.get()).Build();

    // 5. The state machine and the game systems.
    std::vector<std::pair<GameState, common::EcsSystemGroups>> states;
    // Each set is paired with its state explicitly, so the build order above need not match:
    // Cleanup is built after Transition but listed before it. The moved-from locals must not be
    // used again.
    states.emplace_back(GameState::None, std::move(none));
    states.emplace_back(GameState::Home, std::move(home));
    states.emplace_back(GameState::HomeToRun, std::move(homeToRun));
    states.emplace_back(GameState::Run, std::move(run));
    states.emplace_back(GameState::RunOver, std::move(runOver));
    states.emplace_back(GameState::Cleanup, std::move(cleanup));
    states.emplace_back(GameState::Transition, std::move(transition));
    states.emplace_back(GameState::Terminate, std::move(terminate));
    auto machine = std::make_unique<common::SystemStateMachine<GameState>>(log, std::move(states));
    return std::make_shared<GameSystems>(std::move(world), std::move(early), std::move(late), std::move(machine),
                                         std::move(shared));
}

}  // namespace zarn::tubeway2
