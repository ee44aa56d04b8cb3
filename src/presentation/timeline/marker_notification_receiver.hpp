#pragma once

#include "platform/anim/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/timeline/notification_receiver.hpp"

namespace zarn::tubeway2 {

struct SharedData;

// Turns the game's markers into effects: a trigger marker sets its trigger on this object's
// animator (the first on it or below, taken at start), loop markers push loop events onto the
// timeline bus. On a director's own object there is no animator: a trigger marker reaching it
// is ignored with a warning.
class MarkerNotificationReceiver final : public plat::Component, public plat::INotificationReceiver {
public:
    plat::Handle<plat::Animator> _animator;
    SharedData* _shared = nullptr;

    void Init(SharedData* shared) { _shared = shared; }

    void on_notify(const plat::Playable& origin, const plat::Marker& notification,
                   const plat::NotificationContext& context) override;

    static void reflect(plat::TypeBuilder<MarkerNotificationReceiver>& t);

protected:
    void start() override;
};

}  // namespace zarn::tubeway2
