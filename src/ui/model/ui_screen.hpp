#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Base of every screen component. Screens are loaded inactive and shown through Active or a
// screen event.
class UIScreen : public plat::Component {
public:
    using DisableHandler = std::function<void()>;
    using SubscriptionId = std::uint64_t;

    // The screen's own active flag (not the hierarchy's). Writing it changes the object only
    // when the value differs, so writing the current value runs no activation behaviour.
    bool Active() const noexcept;
    void SetActive(bool active);

    // The screen covers the whole display (authored).
    bool IsFullScreen() const noexcept { return _isFullScreen; }

    // OnScreenDisable: one process-wide notification, raised (on the main thread) whenever a
    // screen's object stops being active. Subscribing and unsubscribing are safe from any
    // thread and while it is raised: a raise calls the subscribers it found, in subscription
    // order. A subscriber that names an owner is held by a weak handle: once the owner is gone
    // it is dropped, never called. A handler that throws is reported on the console; the
    // others still run. An empty handler is not added and gets id 0.
    static SubscriptionId SubscribeOnScreenDisable(DisableHandler handler, const plat::Object* owner = nullptr);
    // False when no such subscription.
    static bool UnsubscribeOnScreenDisable(SubscriptionId id);
    static std::size_t OnScreenDisableSubscriberCount();

    static void reflect(plat::TypeBuilder<UIScreen>& t);

protected:
    // Raises OnScreenDisable; screens that override it call it first.
    void on_disable() override;

private:
    static void RaiseOnScreenDisable();

    bool _isFullScreen = false;
};

}  // namespace zarn::tubeway2
