#pragma once

namespace plat {

class Marker;
class PlayableDirector;
class TrackAsset;

// The playable a notification comes from: its track's, at the director's time.
struct Playable {
    bool valid = false;
    float weight = 1.0f;
    double local_time = 0.0;
    double duration = 0.0;
    bool playing = false;
};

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
