/*
 * Answers a signal marker by calling the listeners authored for its asset. Matching listeners are
 * copied out of the reactions first and invoked afterwards, one by one.
 */
#include "platform/timeline/signal_receiver.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/timeline/marker.hpp"

namespace plat {

void SignalReceiver::on_notify(const Playable&, const Marker& notification, const NotificationContext&) {
    const auto* emitter = dynamic_cast<const SignalEmitter*>(&notification);
    // Markers of other kinds, and emitters without an asset, are ignored. This also keeps a
    // reaction with no signal set from matching a null asset.
    if (!emitter || !emitter->asset) return;
    // A reaction may change the list; the listeners of this signal are taken first.
    std::vector<PersistentListener> listeners;
    for (const SignalReaction& r : reactions)
        if (r.signal == emitter->asset)
            for (const PersistentListener& l : r.reaction.persistent_listeners()) listeners.push_back(l);
    for (const PersistentListener& l : listeners) {
        try {
            detail::invoke_persistent(l, MethodArg());
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
}

void SignalReaction::reflect(TypeBuilder<SignalReaction>& t) {
    t.field("signal", &SignalReaction::signal).field("reaction", &SignalReaction::reaction);
}

void SignalReceiver::reflect(TypeBuilder<SignalReceiver>& t) { t.field("reactions", &SignalReceiver::reactions); }

}  // namespace plat
