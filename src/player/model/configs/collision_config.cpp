/*
 * Registers the four hit tolerances with the type builder.
 */
#include "player/model/configs/collision_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CollisionConfig::reflect(plat::TypeBuilder<CollisionConfig>& t) {
    // The registered names carry the members' leading underscore, unlike the accessors that return
    // them.
    t.field("_stumbleCornerTolerance", &CollisionConfig::_stumbleCornerTolerance)
        .field("_frontCornerTolerance", &CollisionConfig::_frontCornerTolerance)
        .field("_bottomAreaHeight", &CollisionConfig::_bottomAreaHeight)
        .field("_topAreaHeight", &CollisionConfig::_topAreaHeight);
}

}  // namespace zarn::tubeway2
