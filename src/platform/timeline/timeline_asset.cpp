/*
 * Lists the fields of the timeline's assets, tracks, clips and markers for the type registry, each
 * under a string name. Only a type's own members appear in its list.
 */
#include "platform/timeline/timeline_asset.hpp"

#include "platform/anim/animation_clip.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

void Marker::reflect(TypeBuilder<Marker>& t) { t.field("time", &Marker::time); }

// The inherited time is listed by Marker::reflect.
void SignalEmitter::reflect(TypeBuilder<SignalEmitter>& t) {
    t.field("asset", &SignalEmitter::asset).field("flags", &SignalEmitter::flags);
}

void TrackAsset::reflect(TypeBuilder<TrackAsset>& t) {
    t.field("name", &TrackAsset::name).field("muted", &TrackAsset::muted).field("markers", &TrackAsset::markers);
}

void AnimationTrackClip::reflect(TypeBuilder<AnimationTrackClip>& t) {
    // The strings are separate from the member names, as clipIn for clip_in shows, so renaming a
    // member does not change the registered name.
    t.field("start", &AnimationTrackClip::start)
        .field("duration", &AnimationTrackClip::duration)
        .field("clipIn", &AnimationTrackClip::clip_in)
        .field("clip", &AnimationTrackClip::clip);
}

void AnimationTrack::reflect(TypeBuilder<AnimationTrack>& t) { t.field("clips", &AnimationTrack::clips); }

void TimelineAsset::reflect(TypeBuilder<TimelineAsset>& t) {
    t.field("duration", &TimelineAsset::duration)
        .field("tracks", &TimelineAsset::tracks)
        .field("markers", &TimelineAsset::markers);
}

}  // namespace plat
