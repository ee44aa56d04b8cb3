/*
 * Ties one screen to the life of an ECS system: loading it fills a handle and registers the
 * screen, init passes the shared record on, and destroy unloads and deregisters it. Every step
 * after the load goes through that handle, so a screen that never arrived or is already gone is
 * skipped.
 */
#include "meta/screens/screen_reward_system.hpp"

#include <utility>

#include "core/tags/data_tags.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {

using Screens = common::DataTags::Screens;

ScreenRewardSystem::ScreenRewardSystem(common::Log log, const UIViewHandle& view,
                                       UIScreenReference<ScreenReward> reference, SharedData& sharedData)
    : _sharedData(sharedData),
      _log(std::move(log)),
      _view(UIViews::Get(view)),
      _rewardReference(std::move(reference)) {}

// Acts only while the handle still leads to a screen; destroy empties it, so the screen is not
// unloaded twice.
ScreenRewardSystem::~ScreenRewardSystem() {
    if (ScreenReward* screen = _screenReward.try_get()) {
        screen->SetActive(false);
        _view.Unload(*screen);
    }
}

plat::async::Task<> ScreenRewardSystem::Load(plat::ecs::Systems&) {
    // If the load throws, the handle stays empty and nothing gets registered.
    ScreenReward* screen = co_await _view.Load(_rewardReference);
    _screenReward = plat::Handle<ScreenReward>(screen);
    UIScreenRegistration::RegisterScreen(*_uiFilter, *_uiPool, Screens::ScreenReward, *screen);
}

void ScreenRewardSystem::init(plat::ecs::Systems&) {
    if (ScreenReward* screen = _screenReward.try_get()) screen->Setup(_sharedData);
}

void ScreenRewardSystem::destroy(plat::ecs::Systems&) {
    if (ScreenReward* screen = _screenReward.try_get()) _view.Unload(*screen);
    _screenReward.reset();
    UIScreenRegistration::DeregisterScreen(_uiPool->world(), Screens::ScreenReward);
}

}  // namespace zarn::tubeway2
