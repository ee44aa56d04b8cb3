/*
 * Gives a camera track its own new mixer, which takes its inputs frame by frame and so ignores the
 * count.
 */
#include "presentation/timeline/tubeway_camera_track.hpp"

#include "presentation/timeline/tubeway_camera_rig_track_mixer.hpp"

namespace zarn::tubeway2 {

std::unique_ptr<plat::PlayableBehaviour> TubewayCameraTrack::create_track_mixer(int) const {
    return std::make_unique<TubewayCameraRigTrackMixer>();
}

}  // namespace zarn::tubeway2
