#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/component.hpp"
#include "presentation/model/animation/attach_points_component.hpp"

namespace zarn::tubeway2 {

// At the root of a character's rig: its animator and its attach points.
class RigComponent : public plat::Component {
public:
    // A plain pair.
    struct AttachPoint {
        common::DataTag Tag{};
        plat::Handle<plat::Transform> Transform;
    };

    plat::Handle<plat::Animator> _animator;
    plat::Handle<AttachPointsComponent> _attachPointsComponent;

    // Null when the rig names none.
    plat::Animator* Animator() const { return _animator.try_get(); }
    // Null for a tag the attach points do not have, or without attach points.
    plat::Transform* GetAttachPoint(common::DataTag tag) const;

    static void reflect(plat::TypeBuilder<RigComponent>& t);
};

}  // namespace zarn::tubeway2
