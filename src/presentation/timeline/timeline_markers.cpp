// The reflection of the game's tracks and markers.
#include "platform/engine/type_registry.hpp"
#include "presentation/timeline/tubeway_animation_track.hpp"
#include "presentation/timeline/tubeway_animation_trigger_marker.hpp"
#include "presentation/timeline/tubeway_camera_rig_shot.hpp"
#include "presentation/timeline/tubeway_timeline_loop_end_marker.hpp"
#include "presentation/timeline/tubeway_timeline_loop_start_marker.hpp"

namespace zarn::tubeway2 {

// The registered name is a string of its own, so renaming the member does not change it.
void TubewayAnimationTrack::reflect(plat::TypeBuilder<TubewayAnimationTrack>& t) {
    t.field("AnimatorTag", &TubewayAnimationTrack::AnimatorTag);
}

// The shot's VirtualCamera is left out on purpose of its role: TimelineSystem::InitCamera fills it
// at run time by matching VirtualCameraTag.
void TubewayCameraRigShot::reflect(plat::TypeBuilder<TubewayCameraRigShot>& t) {
    t.field("DisplayName", &TubewayCameraRigShot::DisplayName)
        .field("VirtualCameraTag", &TubewayCameraRigShot::VirtualCameraTag);
}

// TriggerName also serves as the marker's notification id.
void TubewayAnimationTriggerMarker::reflect(plat::TypeBuilder<TubewayAnimationTriggerMarker>& t) {
    t.field("TriggerName", &TubewayAnimationTriggerMarker::TriggerName);
}

// LoopId is what BuildLoops matches against the end markers, so both marker types register it.
void TubewayTimelineLoopStartMarker::reflect(plat::TypeBuilder<TubewayTimelineLoopStartMarker>& t) {
    t.field("LoopId", &TubewayTimelineLoopStartMarker::LoopId).field("flags", &TubewayTimelineLoopStartMarker::flags);
}

// The name "flags" starts in lower case, as it does for the start marker.
void TubewayTimelineLoopEndMarker::reflect(plat::TypeBuilder<TubewayTimelineLoopEndMarker>& t) {
    t.field("LoopId", &TubewayTimelineLoopEndMarker::LoopId).field("flags", &TubewayTimelineLoopEndMarker::flags);
}

}  // namespace zarn::tubeway2
