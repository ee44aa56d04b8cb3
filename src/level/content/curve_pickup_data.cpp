/*
 * Spawns as the base node does, then records whether a curve of either kind lies above it in the
 * object tree.
 */
#include "level/content/curve_pickup_data.hpp"

#include "level/content/curve_fixed_jump_data.hpp"
#include "level/content/curve_level_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CurvePickupData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                            LevelGenerationComponent& levelGenerationComponent) {
    BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
    // The search starts at the parent; a root object has none and counts as outside a curve.
    const plat::SceneObject* parent = owner().parent();
    // Assigned after the base spawn, so code running during that spawn still sees the earlier
    // value.
    IsInCurve = parent && (parent->get_component_in_parent<CurveLevelData>(true) ||
                           parent->get_component_in_parent<CurveFixedJumpData>(true));
}

void CurvePickupData::reflect(plat::TypeBuilder<CurvePickupData>& t) {
    t.field("IsInCurve", &CurvePickupData::IsInCurve, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
