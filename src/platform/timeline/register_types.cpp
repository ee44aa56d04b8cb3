/*
 * Enters the timeline's enums, assets, tracks, markers and components in the type registry under
 * fixed names. Concrete markers and tracks are tied to their base with polymorphic, so that a list
 * of base pointers can hold them.
 */
#include "platform/timeline/register_types.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/timeline/clip_track.hpp"
#include "platform/timeline/playable_director.hpp"
#include "platform/timeline/signal_receiver.hpp"
#include "platform/timeline/timeline_asset.hpp"

namespace plat {

void register_timeline_types(TypeRegistry& registry) {
    registry.enumeration<DirectorUpdateMode>("DirectorUpdateMode");
    registry.enumeration<DirectorWrapMode>("DirectorWrapMode");
    registry.record<Marker>("Marker");
    registry.polymorphic<Marker, SignalEmitter>("SignalEmitter");
    registry.asset<SignalAsset>("SignalAsset");
    registry.record<TrackAsset>("TrackAsset");
    registry.record<AnimationTrackClip>("AnimationTrackClip");
    registry.polymorphic<TrackAsset, AnimationTrack>("AnimationTrack");
    registry.polymorphic<TrackAsset, SignalTrack>("SignalTrack");
    registry.record<PlayableAsset>("PlayableAsset");
    registry.record<TimelineClip>("TimelineClip");
    // Names TrackAsset as its base but gets no polymorphic entry here, and the same goes for
    // PlayableAsset: both serve as bases for kinds registered elsewhere.
    registry.record<ClipTrack, TrackAsset>("ClipTrack");
    registry.asset<TimelineAsset>("TimelineAsset");
    registry.record<SignalReaction>("SignalReaction");
    registry.component<PlayableDirector>("PlayableDirector");
    registry.component<SignalReceiver>("SignalReceiver");
}

}  // namespace plat
