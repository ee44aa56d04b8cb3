/*
 * Registers the game loop's systems at their rows, with the options deciding which optional ones
 * are built. Nothing runs here: the order of the rows in their table, not the order of these
 * calls, decides the order once a table is built.
 */
#include "bootstrap/framework/game_loop_wiring.hpp"

#include <memory>

#include "bootstrap/framework/change_state_after_time_system.hpp"
#include "bootstrap/framework/change_state_on_cancel_system.hpp"
#include "bootstrap/framework/change_state_on_run_system.hpp"
#include "bootstrap/framework/cleanup_component_system.hpp"
#include "bootstrap/framework/game_system.hpp"
#include "bootstrap/framework/time_sync_system.hpp"

namespace zarn::tubeway2 {

void WireGameLoop(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    const GameSystemsOptions& options = context.Options;
    wiring.Add(E, "5", std::make_shared<GameSystem>());
    wiring.Add(E, "7", std::make_shared<TimeSyncSystem>());
    wiring.Add(N, "2", std::make_shared<ChangeStateOnRunSystem>(GameState::Home));
    // Without the main menu, Home moves on at once.
    wiring.AddIf(H, "4c", !options.EnableMainMenu,
                 [] { return std::make_shared<ChangeStateOnRunSystem>(GameState::HomeToRun); });
    // The factory runs only when the option has a value, so the dereference inside it is valid. It
    // is called before AddIf returns, which is why capturing the local reference is enough.
    wiring.AddIf(R, "77", options.TerminateRunAfterTime.has_value(), [&] {
        return std::make_shared<ChangeStateAfterTimeSystem>(context.Log, *options.TerminateRunAfterTime,
                                                            GameState::Terminate);
    });
    // Has a row of its own, so it can be combined with the time limit; both request the same
    // state.
    wiring.AddIf(R, "78", options.TerminateRunOnCancel.has_value(), [&] {
        return std::make_shared<ChangeStateOnCancelSystem>(context.Log, *options.TerminateRunOnCancel,
                                                           GameState::Terminate);
    });
    wiring.Add(T, "3", std::make_shared<ChangeStateOnRunSystem>(GameState::Cleanup));
    wiring.Add(C, "7", std::make_shared<CleanupComponentSystem>());
    // The cleanup system works in init and this one in run, so the marked entities are gone before
    // Home is requested.
    wiring.Add(C, "10", std::make_shared<ChangeStateOnRunSystem>(GameState::Home));
}

}  // namespace zarn::tubeway2
