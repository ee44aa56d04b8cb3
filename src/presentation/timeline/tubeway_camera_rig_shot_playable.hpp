#pragma once

#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/object.hpp"
#include "platform/timeline/playable_behaviour.hpp"

namespace zarn::tubeway2 {

// A camera shot while its timeline plays: the virtual camera its shot named when the graph was
// built.
class TubewayCameraRigShotPlayable final : public plat::PlayableBehaviour {
public:
    plat::Handle<plat::VirtualCamera> VirtualCamera;

    bool IsValid() const noexcept { return static_cast<bool>(VirtualCamera); }
};

}  // namespace zarn::tubeway2
