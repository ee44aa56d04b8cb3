#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/timeline/marker.hpp"

namespace plat {

class AnimationClip;
template <class T>
class TypeBuilder;

// A track of a timeline asset. Kinds are registered as
//     registry.polymorphic<TrackAsset, MyTrack>("MyTrack");
// (a game kind of a platform track registers as a record of that track first, so that the
// track's fields are found).
class TrackAsset {
public:
    TrackAsset() = default;
    TrackAsset(const TrackAsset&) = delete;
    TrackAsset& operator=(const TrackAsset&) = delete;
    virtual ~TrackAsset() = default;

    std::string name;
    bool muted = false;
    std::vector<std::unique_ptr<Marker>> markers;  // in authored order

    static void reflect(TypeBuilder<TrackAsset>& t);
};

// A clip on an animation track: plays `clip` from `clip_in` seconds while the timeline is
// between `start` and `start + duration`.
struct AnimationTrackClip {
    double start = 0.0;
    double duration = 0.0;
    double clip_in = 0.0;
    std::shared_ptr<AnimationClip> clip;

    static void reflect(TypeBuilder<AnimationTrackClip>& t);
};

// Plays clips into what lies below the bound animator (the curves of animator clips: fields
// and active flags); its markers notify the receivers on the animator's object.
class AnimationTrack : public TrackAsset {
public:
    std::vector<AnimationTrackClip> clips;

    static void reflect(TypeBuilder<AnimationTrack>& t);
};

// Emits signals (its markers, SignalEmitters) to the receivers on the bound object.
class SignalTrack final : public TrackAsset {};

}  // namespace plat
