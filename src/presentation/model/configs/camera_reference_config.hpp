#pragma once

#include <cstdint>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
class CameraBrain;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// The camera that belongs to a game state. StateId holds a GameState value (written as its
// number in content: this model lies below the records that define the states).
struct StateCameraTag {
    std::int32_t StateId = 0;
    common::DataTag CameraTag{};

    static void reflect(plat::TypeBuilder<StateCameraTag>& t);
};

// The camera rig to instantiate, the camera of each state, and the tag under which the rig's
// animator is offered to timelines.
class CameraReferenceConfig : public plat::Asset {
public:
    plat::ComponentAssetRef<plat::CameraBrain> CameraRigBrain;  // a template with the brain on its root
    std::vector<StateCameraTag> DefaultStateCameras;
    common::DataTag _rootAnimatorTag{};

    static void reflect(plat::TypeBuilder<CameraReferenceConfig>& t);
};

}  // namespace zarn::tubeway2
