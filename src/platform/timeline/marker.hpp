#pragma once

#include <memory>
#include <string>

#include "platform/engine/asset.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// Notification flags of a marker. Kept as authored: whether a marker fires is decided by the
// play head alone (see PlayableDirector).
enum NotificationFlags : int {
    TriggerInEditMode = 1,
    Retroactive = 2,
    TriggerOnce = 4,
};

// A point on a track (seconds into the timeline) that notifies receivers when the play head
// passes it. Kinds are registered as
//     registry.polymorphic<Marker, MyMarker>("MyMarker");
class Marker {
public:
    virtual ~Marker() = default;

    double time = 0.0;

    // What receivers tell notifications apart by; empty by default.
    virtual std::string notification_id() const { return {}; }
    virtual int notification_flags() const { return 0; }

    static void reflect(TypeBuilder<Marker>& t);
};

// A data asset a signal track emits; signal receivers map it to their reactions. Game wrappers
// that carry an argument derive from it.
class SignalAsset : public Asset {};

// A marker of a signal track: emits its signal asset.
class SignalEmitter final : public Marker {
public:
    std::shared_ptr<SignalAsset> asset;
    int flags = 0;

    int notification_flags() const override { return flags; }

    static void reflect(TypeBuilder<SignalEmitter>& t);
};

}  // namespace plat
