#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/engine/component.hpp"
#include "presentation/model/animation/attach_point.hpp"

namespace zarn::tubeway2 {

// The mount points of a character or object, where effects and items are attached. A point
// anchored to a lane leaves the character when the object first starts: it goes directly under
// the topmost object of the hierarchy at its Offset and Rotation, is held every frame on its
// lane (at the parent's height with FollowY, else at 0; at the world rotation Rotation with
// LockRotation) and is destroyed with this component's object. A point with LockX follows the
// x of LockedTransform.
class AttachPointsComponent : public plat::Component {
public:
    std::vector<AttachPoint> _attachPoints;

    // The transform of the first point with that tag; null when none has it.
    plat::Transform* GetAttachPoint(common::DataTag tag) const;

    static void reflect(plat::TypeBuilder<AttachPointsComponent>& t);

protected:
    void start() override;
    void update() override;
    void on_destroy() override;
};

}  // namespace zarn::tubeway2
