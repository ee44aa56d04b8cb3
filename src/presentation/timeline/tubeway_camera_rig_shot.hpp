#pragma once

#include <memory>
#include <string>

#include "core/tags/data_tag.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/object.hpp"
#include "platform/timeline/playable_asset.hpp"

namespace zarn::tubeway2 {

// A clip of a camera track: the rig's virtual camera tagged VirtualCameraTag. The timeline
// system's set-up finds that camera (VirtualCamera); the shot itself keeps it, so every
// timeline with this shot plays it with that camera.
class TubewayCameraRigShot final : public plat::PlayableAsset {
public:
    std::string DisplayName;
    common::DataTag VirtualCameraTag{};
    plat::Handle<plat::VirtualCamera> VirtualCamera;

    // A TubewayCameraRigShotPlayable with the shot's camera as it is now.
    std::unique_ptr<plat::PlayableBehaviour> create_playable() const override;

    static void reflect(plat::TypeBuilder<TubewayCameraRigShot>& t);
};

}  // namespace zarn::tubeway2
