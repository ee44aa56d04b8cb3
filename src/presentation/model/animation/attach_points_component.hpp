#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/engine/component.hpp"
#include "presentation/model/animation/attach_point.hpp"

namespace zarn::tubeway2 {

// The mount points of a character or object, where effects and items are attached. Anchoring
// points to lanes comes with the animation components' behaviour.
class AttachPointsComponent : public plat::Component {
public:
    std::vector<AttachPoint> _attachPoints;

    // The transform of the first point with that tag; null when none has it.
    plat::Transform* GetAttachPoint(common::DataTag tag) const;

    static void reflect(plat::TypeBuilder<AttachPointsComponent>& t);
};

}  // namespace zarn::tubeway2
