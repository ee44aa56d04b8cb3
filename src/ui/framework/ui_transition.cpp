/*
 * Runs a cover screen through its four states. Each wipe request first passes through
 * EnsureScreen, which loads the screen or waits for a load in progress, and then Wipe compares the
 * state with the requested direction to return, join or start a wipe. The coroutines share one
 * Core, whose Pending task shows which wipe currently owns the state. WipeIn and WipeOut wrap the
 * same path in LogFailure for callers that do not wait.
 */
#include "ui/framework/ui_transition.hpp"

#include <exception>
#include <utility>

#include "platform/base/errors.hpp"
#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {

plat::async::Task<bool> UITransition::UIScreenWrapper::BeginWipeIn() {
    _screen->SetActive(true);
    return plat::async::from_result(true);
}

plat::async::Task<bool> UITransition::UIScreenWrapper::BeginWipeOut() {
    _screen->SetActive(false);
    return plat::async::from_result(true);
}

// The handle is tested before the wrapper, because a wrapper outlives its screen and would
// otherwise be returned for one that is gone.
UITransition::ITransitionScreen* UITransition::LoadedScreen::Get() const {
    UIScreen* screen = Screen.try_get();
    if (!screen) return nullptr;
    if (Wrapper) return Wrapper.get();
    return dynamic_cast<ITransitionScreen*>(screen);
}

// Only the source is stored here; the first wipe in either direction loads the screen, even a wipe
// out that then finds the state already Hidden.
UITransition::UITransition(common::Log logger, UIViewHandle view, UIScreenReference<> reference)
    : _core(std::make_shared<Core>(std::move(logger), std::move(view), std::move(reference), nullptr)) {}

UITransition::UITransition(common::Log logger, UIViewHandle view, const UIScreen& prefab)
    : _core(std::make_shared<Core>(std::move(logger), std::move(view), UIScreenReference<>(), &prefab)) {}

TransitionState UITransition::State() const noexcept { return _core->State; }

plat::async::Task<> UITransition::WipeInAsync() { return Wipe(_core, true); }

plat::async::Task<> UITransition::WipeOutAsync() { return Wipe(_core, false); }

void UITransition::WipeIn() {
    // The coroutine takes the logger and the task by value, so it can finish after this call and
    // the transition are gone.
    plat::async::Task<> logged = LogFailure(_core->Logger, WipeInAsync(), "UITransition: Error while doing WipeIn");
    (void)logged;
}

void UITransition::WipeOut() {
    plat::async::Task<> logged = LogFailure(_core->Logger, WipeOutAsync(), "UITransition: Error while doing WipeOut");
    (void)logged;
}

plat::async::Task<> UITransition::LogFailure(common::Log logger, plat::async::Task<> wipe, std::string heading) {
    try {
        co_await wipe;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        logger.Warning(heading);
        logger.WarningFormat(" - Type: {0}", plat::type_name_of(failure));
        logger.Warning(" - Message: " + plat::message_of(failure));
    }
}

// A valid reference wins even when a prefab is given too.
plat::async::Task<UITransition::LoadedScreen> UITransition::Create(UIViewHandle view, UIScreenReference<> reference,
                                                                   const UIScreen* prefab) {
    UIScreen* screen = nullptr;
    if (reference.RuntimeKeyIsValid()) {
        plat::async::Task<UIScreen*> loading = UIViews::Get(view).Load(reference);
        screen = co_await loading;
    } else if (prefab) {
        screen = &UIViews::Get(view).Load(*prefab);
    } else {
        throw plat::InvalidOperationException("Expected either reference or prefab");
    }
    LoadedScreen loaded{screen, nullptr};
    // The wrapper gives a plain screen the same interface, so Wipe needs no separate case for it.
    if (!dynamic_cast<ITransitionScreen*>(screen)) loaded.Wrapper = std::make_shared<UIScreenWrapper>(*screen);
    co_return loaded;
}

plat::async::Task<> UITransition::EnsureScreen(std::shared_ptr<Core> core) {
    if (core->Screen.Get()) co_return;
    // A handle that is set but yields no screen means one was loaded and later destroyed; before
    // the first load it is not set, and nothing needs resetting.
    if (core->Screen.Screen.is_set()) {
        // The screen went by other means: the next one starts out hidden, like the first.
        core->Screen = {};
        core->State = TransitionState::Hidden;
        core->Pending = {};
    }
    // Requests that meet while the first load runs wait for that load.
    if (!core->Loading) core->Loading = Create(core->View, core->Reference, core->Prefab.try_get());
    // Awaits a copy, since another waiter may clear Loading before this one resumes.
    const plat::async::Task<LoadedScreen> loading = *core->Loading;
    std::exception_ptr failure;
    LoadedScreen loaded;
    try {
        loaded = co_await loading;
    } catch (...) {
        // Kept rather than rethrown at once, so that Loading is cleared first and the failed task
        // is not handed to later requests.
        failure = std::current_exception();
    }
    // Several waiters resume from one load. The comparison lets the first clear it and keeps a
    // later one from clearing a newer load.
    if (core->Loading && *core->Loading == loading) core->Loading.reset();
    // A failed load leaves no screen, so the next request loads again.
    if (failure) std::rethrow_exception(failure);
    // The first waiter to resume stores the screen; the others find it there and leave it.
    if (!core->Screen.Get()) core->Screen = std::move(loaded);
}

plat::async::Task<> UITransition::Wipe(std::shared_ptr<Core> core, bool in) {
    const plat::async::Task<> ensuring = EnsureScreen(core);
    co_await ensuring;
    const TransitionState running = in ? TransitionState::WipingIn : TransitionState::WipingOut;
    const TransitionState reached = in ? TransitionState::Shown : TransitionState::Hidden;
    // Checked only after the load, because the state may have changed while this request waited.
    if (core->State == reached) co_return;
    if (core->State == running) {
        // Joins the wipe under way in this direction.
        const plat::async::Task<bool> joined = core->Pending;
        if (joined.valid()) co_await joined;
        co_return;
    }
    // Looked up after the wait, as the screen can be destroyed in between.
    ITransitionScreen* screen = core->Screen.Get();
    if (!screen) throw plat::InvalidOperationException("the transition screen is gone");
    const plat::async::Task<bool> wipe = in ? screen->BeginWipeIn() : screen->BeginWipeOut();
    // Replacing Pending is what takes ownership from an opposite wipe: a wipe out during WipingIn
    // stores its own task, so the older coroutine fails the comparison below and leaves the state
    // alone.
    core->Pending = wipe;
    core->State = running;
    // The bool result is not used; whether this wipe still counts is decided by the comparison
    // with Pending.
    co_await wipe;
    // A wipe the other way that took over since owns the state now.
    if (core->Pending == wipe) {
        core->State = reached;
        core->Pending = {};
    }
}

}  // namespace zarn::tubeway2
