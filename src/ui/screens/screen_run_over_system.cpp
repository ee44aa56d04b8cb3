/*
 * Shows the run-over screen when a death leaves no revive to offer, and asks for the Transition
 * state when the player continues. Load creates, binds and registers the screen, run waits for the
 * death, and destroy undoes the registration before unloading.
 */
#include "ui/screens/screen_run_over_system.hpp"

#include <utility>

#include "bootstrap/model/state_change_event.hpp"
#include "core/event/events.hpp"
#include "core/tags/data_tags.hpp"
#include "player/model/events/death_event.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {

using Screens = common::DataTags::Screens;

ScreenRunOverSystem::ScreenRunOverSystem(const common::Log& log, const UIViewHandle& view,
                                         UIScreenReference<ScreenRunOver> reference)
    : _log(log), _view(UIViews::Get(view)), _reference(std::move(reference)) {}

plat::async::Task<> ScreenRunOverSystem::Load(plat::ecs::Systems&) {
    ScreenRunOver* screen = co_await _view.Load(_reference);
    _screen = plat::Handle<ScreenRunOver>(screen);
    // Bound before it is registered, so the screen already has its shared data and action when it
    // can be found by its tag.
    screen->Init(*_shared, [this] { OnContinueListener(); });
    UIScreenRegistration::RegisterScreen(*_world, Screens::RunOver, *screen);
}

void ScreenRunOverSystem::run(plat::ecs::Systems&) {
    DeathEvent death;
    if (!_shared->Events.Last(death)) return;
    // The exact opposite of the test in ScreenReviveSystem::run, so one death activates one of the
    // two screens. Terminated wins: a terminated death with CanRevive set still ends here.
    if (!death.Terminated && death.CanRevive) return;
    if (ScreenRunOver* screen = _screen.try_get()) screen->SetActive(true);
    else _log.Error("The run is over but the run-over screen is not loaded");
}

// The screen calls this only in the RunOver state, so the change to Transition is not asked for
// earlier.
void ScreenRunOverSystem::OnContinueListener() { _shared->Events.Push(StateChangeEvent(GameState::Transition)); }

void ScreenRunOverSystem::destroy(plat::ecs::Systems&) {
    UIScreenRegistration::DeregisterScreen(*_world, Screens::RunOver);
    if (const ScreenRunOver* screen = _screen.try_get()) _view.Unload(*screen);
    _screen.reset();
}

}  // namespace zarn::tubeway2
