#pragma once

#include <memory>

#include "platform/timeline/clip_track.hpp"

namespace zarn::tubeway2 {

// A track of camera shots (TubewayCameraRigShot clips), bound to the rig's brain; its mixer
// turns the shots under the play head into one override of that brain.
class TubewayCameraTrack final : public plat::ClipTrack {
public:
    // A TubewayCameraRigTrackMixer.
    std::unique_ptr<plat::PlayableBehaviour> create_track_mixer(int input_count) const override;
};

}  // namespace zarn::tubeway2
