/*
 * Switches a screen's object on and off and tells subscribers when a screen is disabled. The
 * subscriber list is shared by the whole process, not kept per screen, and handlers are not told
 * which screen it was. Subscribing and unsubscribing replace the list under a mutex, while a raise
 * calls the handlers with the mutex released.
 */
#include "ui/model/ui_screen.hpp"

#include <exception>
#include <utility>

#include "platform/base/console.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

namespace {

struct Subscriber {
    UIScreen::SubscriptionId Id = 0;
    UIScreen::DisableHandler Handler;
    plat::Handle<const plat::Object> Owner;  // not set: held for as long as it is subscribed
};
using SubscriberList = std::vector<Subscriber>;

// Each change swaps in a new list, so a raise walks the list it found without the lock.
struct DisableSubscribers {
    std::mutex Mutex;
    std::shared_ptr<const SubscriberList> List = std::make_shared<const SubscriberList>();
    // Starts at 1 because 0 is the answer to an empty handler, which is not subscribed.
    UIScreen::SubscriptionId NextId = 1;
};

DisableSubscribers& Subscribers() {
    static DisableSubscribers subscribers;
    return subscribers;
}

}  // namespace

bool UIScreen::Active() const noexcept { return owner().active_self(); }

void UIScreen::SetActive(bool active) {
    // Does nothing when the object's own flag already matches, so repeated calls do not reach
    // set_active.
    if (owner().active_self() != active) owner().set_active(active);
}

UIScreen::SubscriptionId UIScreen::SubscribeOnScreenDisable(DisableHandler handler, const plat::Object* owner) {
    if (!handler) return 0;
    plat::Handle<const plat::Object> weak(owner);
    DisableSubscribers& s = Subscribers();
    std::lock_guard lock(s.Mutex);
    auto next = std::make_shared<SubscriberList>(*s.List);
    const SubscriptionId id = s.NextId++;
    next->push_back(Subscriber{id, std::move(handler), std::move(weak)});
    s.List = std::move(next);
    return id;
}

bool UIScreen::UnsubscribeOnScreenDisable(SubscriptionId id) {
    DisableSubscribers& s = Subscribers();
    std::lock_guard lock(s.Mutex);
    for (std::size_t i = 0; i < s.List->size(); ++i) {
        if ((*s.List)[i].Id != id) continue;
        auto next = std::make_shared<SubscriberList>(*s.List);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        s.List = std::move(next);
        return true;
    }
    return false;
}

std::size_t UIScreen::OnScreenDisableSubscriberCount() {
    DisableSubscribers& s = Subscribers();
    std::lock_guard lock(s.Mutex);
    return s.List->size();
}

// The shared pointer keeps the list alive during the walk, so a handler may subscribe or
// unsubscribe without deadlock. Such changes count from the next raise: a handler removed midway
// through this one can still be called.
void UIScreen::RaiseOnScreenDisable() {
    std::shared_ptr<const SubscriberList> list;
    {
        DisableSubscribers& s = Subscribers();
        std::lock_guard lock(s.Mutex);
        list = s.List;
    }
    std::vector<SubscriptionId> gone;
    for (const Subscriber& subscriber : *list) {
        // True only for an owner that was given and has since been destroyed; a subscriber without
        // an owner goes on to be called.
        if (subscriber.Owner.is_set() && !subscriber.Owner) {
            gone.push_back(subscriber.Id);
            continue;
        }
        // A handler that throws is logged, and the ones after it still run.
        try {
            subscriber.Handler();
        } catch (...) {
            plat::ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    // Each call takes the mutex itself, so this must run without holding it. An id that is already
    // gone just yields false.
    for (const SubscriptionId id : gone) UnsubscribeOnScreenDisable(id);
}

void UIScreen::on_disable() { RaiseOnScreenDisable(); }

void UIScreen::reflect(plat::TypeBuilder<UIScreen>& t) { t.field("_isFullScreen", &UIScreen::_isFullScreen); }

}  // namespace zarn::tubeway2
