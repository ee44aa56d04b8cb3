#pragma once

#include "platform/timeline/playable.hpp"

namespace plat {

class Marker;
class PlayableDirector;
class TrackAsset;

// Where a notification was sent from.
struct NotificationContext {
    PlayableDirector* director = nullptr;
    const TrackAsset* track = nullptr;
};

// A component that hears the markers of the tracks bound to its object (the marker track's: the
// director's object). Called in the animation phase, inside the director's evaluation.
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void on_notify(const Playable& origin, const Marker& notification, const NotificationContext& context) = 0;
};

}  // namespace plat
