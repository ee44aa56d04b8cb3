/*
 * Builds a shot's playable and hands it the virtual camera, which TimelineSystem::InitCamera must
 * have set on the shot beforehand.
 */
#include "presentation/timeline/tubeway_camera_rig_shot.hpp"

#include "presentation/timeline/tubeway_camera_rig_shot_playable.hpp"

namespace zarn::tubeway2 {

std::unique_ptr<plat::PlayableBehaviour> TubewayCameraRigShot::create_playable() const {
    auto playable = std::make_unique<TubewayCameraRigShotPlayable>();
    playable->VirtualCamera = VirtualCamera;
    return playable;
}

}  // namespace zarn::tubeway2
