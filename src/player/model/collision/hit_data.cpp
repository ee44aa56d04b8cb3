/*
 * Formats a classified contact as one line of text; an object handle that resolves to nothing
 * prints as an empty name.
 */
#include "player/model/collision/hit_data.hpp"

#include "platform/base/format.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

std::string HitData::ToString() const {
    const plat::SceneObject* object = SceneObject.try_get();
    return plat::format("Hit {0} {1} {2} {3} {4}", object ? std::string_view(object->name()) : std::string_view(),
                        Facing, Height, FrontalImpactOffset, SideImpactDepth);
}

}  // namespace zarn::tubeway2
