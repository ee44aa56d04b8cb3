#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/transform.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// One authored mount point of a character or object. An anchored point is held on a lane,
// detached from the character's lateral movement.
struct AttachPoint {
    common::DataTag ReferenceTag{};
    plat::Handle<plat::Transform> Transform;
    plat::Handle<plat::Transform> LockedTransform;  // whose x the point follows when LockX
    bool AnchorToLane = false;
    bool LockX = false;
    int LaneAnchor = 0;  // -1, 0 or 1
    bool FollowY = false;
    bool LockRotation = false;
    plat::Vec3 Offset{0.0f};
    plat::Vec3 Rotation{0.0f};  // Euler angles, degrees

    static void reflect(plat::TypeBuilder<AttachPoint>& t);
};

}  // namespace zarn::tubeway2
