/*
 * Waits for a death that can still be revived, saves the unfinished run and shows the offer. Load
 * ties the screen's two answers to the listeners here, which pass the result on as a ReviveEvent,
 * true for a revive and false for giving up, along with the timeline that leads out of the prompt.
 * Payment happens in the screen before OnReviveListener is called, so nothing is charged here.
 */
#include "ui/screens/screen_revive_system.hpp"

#include <memory>
#include <utility>

#include "core/event/events.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "pickups/model/run_data.hpp"
#include "player/model/events/death_event.hpp"
#include "presentation/model/events/timeline_event.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/events/context.hpp"
#include "ui/model/events/revive_event.hpp"

namespace zarn::tubeway2 {

using common::DataTags;

ScreenReviveSystem::ScreenReviveSystem(const UIViewHandle& view, UIScreenReference<ScreenRevive> reference,
                                       const ReviveConfig* reviveConfig, ProfileService* profileService)
    : _view(UIViews::Get(view)), _reference(std::move(reference)), _profileService(profileService) {
    // Without a config, _reviveConfig keeps its default values.
    if (reviveConfig) {
        _reviveConfig.Price = reviveConfig->Price;
        _reviveConfig.RevivesAllowed = reviveConfig->RevivesAllowed;
    }
}

plat::async::Task<> ScreenReviveSystem::Load(plat::ecs::Systems&) {
    ScreenRevive* screen = co_await _view.Load(_reference);
    _screen = plat::Handle<ScreenRevive>(screen);
    UIScreenRegistration::RegisterScreen(*_world, DataTags::Screens::Revive, *screen);
    // Both callbacks capture this system, so the screen must not call them once the system is
    // gone; destroy unloads it.
    screen->Init(
        *_shared, [this] { OnGameOverListener(); }, [this] { OnReviveListener(); }, _reviveConfig);
}

void ScreenReviveSystem::run(plat::ecs::Systems&) {
    DeathEvent death;
    if (!_shared->Events.Last(death)) return;
    // A terminated death gets no offer even if CanRevive is set; ScreenRunOverSystem takes that
    // case.
    if (!death.CanRevive || death.Terminated) return;
    // The offer may be the run's end: the unfinished run goes into the profile first.
    if (_shared->Profile && _shared->Run) _shared->Profile->UpdateFromRun(*_shared->Run, false);
    // Comes after the update above, so that what is written already includes the run.
    if (_profileService) _profileService->WriteIfDirty();
    if (ScreenRevive* screen = _screen.try_get()) screen->SetActive(true);
    else common::Logs::Game().Error("A revive is offered but the revive screen is not loaded");
}

void ScreenReviveSystem::OnReviveListener() {
    // Counts the revive on the run itself; the price in the event below reports what the screen
    // has already taken.
    if (_shared->Run) _shared->Run->RevivedTimes += 1;
    _shared->TimelineEvents.Push(TimelineEvent::ForTag(DataTags::Timelines::ReviveToRun));
    _shared->Events.Push(ReviveEvent{true, _reviveConfig.Price});
}

void ScreenReviveSystem::OnGameOverListener() {
    auto context = std::make_shared<Context>();
    context->ActivateImmideatly = true;
    // Asks for the run-over screen through a screen event, addressed by its tag, so this system
    // needs no pointer to it.
    UIScreenRegistration::PushScreenEvent(*_uiFilter, *_uiEventPool,
                                          UIScreenEvent{DataTags::Screens::RunOver, std::move(context), true});
    _shared->TimelineEvents.Push(TimelineEvent::ForTag(DataTags::Timelines::ReviveToEndRun));
    _shared->Events.Push(ReviveEvent{false, _reviveConfig.Price});
}

void ScreenReviveSystem::destroy(plat::ecs::Systems&) {
    UIScreenRegistration::DeregisterScreen(*_world, DataTags::Screens::Revive);
    if (const ScreenRevive* screen = _screen.try_get()) _view.Unload(*screen);
    // Clears the handle so that Screen() gives null from here on.
    _screen.reset();
}

}  // namespace zarn::tubeway2
