#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/timeline/notification_receiver.hpp"

namespace plat {

class SignalAsset;

// What a signal receiver does when it hears a signal asset: its reaction's authored listeners.
struct SignalReaction {
    std::shared_ptr<SignalAsset> signal;
    EngineEvent<> reaction;

    static void reflect(TypeBuilder<SignalReaction>& t);
};

// Turns the signals of the tracks bound to its object into reactions: each emitted signal calls
// the listeners of every reaction to that asset, in order. A listener that throws is written to
// the console and the next one still runs.
class SignalReceiver final : public Component, public INotificationReceiver {
public:
    std::vector<SignalReaction> reactions;

    void on_notify(const Playable& origin, const Marker& notification, const NotificationContext& context) override;

    static void reflect(TypeBuilder<SignalReceiver>& t);
};

}  // namespace plat
