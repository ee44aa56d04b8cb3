#pragma once

#include <cstdint>
#include <span>

#include "platform/camrig/camera_brain.hpp"
#include "platform/engine/object.hpp"
#include "platform/timeline/playable_behaviour.hpp"

namespace zarn::tubeway2 {

// Mixes the shots of a camera track into one override of the bound brain, every frame: of the
// first two active shots (valid, weight above 0, while the track plays) it blends from the
// outgoing camera to the incoming one at the incoming one's weight. The later-started shot
// (the one with the smaller local time; at equal times the shorter) comes in. A single shot
// comes in over its first half and goes out (towards the brain's own choice) past its half
// while its weight is below 1. With no active shot the override names no camera. The override
// is held from the first frame until the playable is destroyed.
class TubewayCameraRigTrackMixer final : public plat::PlayableBehaviour {
public:
    void process_frame(const plat::Playable& playable, std::span<const plat::PlayableInput> inputs,
                       const plat::FrameData& info, plat::Object* playerData) override;
    void on_playable_destroy() override;

    plat::Handle<plat::CameraBrain> mBrain;
    std::int32_t mBrainOverrideId = -1;
};

}  // namespace zarn::tubeway2
