/*
 * Classifies a character controller's contacts by facing and height and records them. Each hit
 * passes through AnalyzeHit, which takes the facing from the contact normal and the height from
 * the obstacle's bounds, then asks the shared collision code for the corner or depth detail. The
 * recorder stores the outcome for GetHits to copy out.
 */
#include "level/legacy/runner/collision_utility.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/physics_world.hpp"

namespace zarn::runner {

namespace {

// Degrees between the vector and straight up: (0, 1, 0) gives 0 and (0, 0, -1) gives 90. A vector
// of almost no length gives 0 and so can't pass as a front hit.
float AngleToUp(const plat::Vec3& v) {
    const float length = glm::length(v);
    if (!(length > 1e-15f)) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    return std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * plat::kRad2Deg;
}

// Without a collider the obstacle shrinks to a box of no size at the contact point.
plat::Bounds ObstacleBounds(const plat::ControllerHit& hit) {
    return hit.collider ? hit.collider->bounds() : plat::Bounds(hit.point, plat::Vec3(0.0f));
}

}  // namespace

CollisionUtility::Result CollisionUtility::AnalyzeHit(const gamecore::CharacterControllerCollider& collider,
                                                      const plat::ControllerHit& hit, float skinWidth) {
    Result result;
    const float y = collider.transform().position().y;
    // With the collider at y 1 and a safe height of 0.5, a point at 1.25 is dropped and one at 1.5
    // is classified.
    if (hit.point.y < y + collider.BottomSafeHeight()) return result;

    // The angle keeps slopes out: a normal of (0, 0.8, -0.6) passes the z test but is only about
    // 37 degrees from up. Its facing stays All, yet it still gets a height below.
    if (hit.normal.z < -0.5f && AngleToUp(hit.normal) > FrontAngle) {
        result.facing = Facing::Front;
        result.frontalImpactOffset = SetFrontalImpactOffset(hit);
    } else if (hit.normal.x < -0.5f) {
        // The normal points away from the obstacle, so a negative x means the obstacle is on the
        // right.
        result.facing = Facing::Right;
        result.sideImpactDepth = SetSideImpactDepth(hit, 1);
    } else if (hit.normal.x > 0.5f) {
        result.facing = Facing::Left;
        result.sideImpactDepth = SetSideImpactDepth(hit, -1);
    }
    // Side contacts skip the height bands.
    if (result.facing == Facing::Left || result.facing == Facing::Right) {
        result.height = Height::Center;
        return result;
    }

    const plat::Bounds obstacle = ObstacleBounds(hit);
    const float h = collider.Height();
    // For y 0, height 2 and skin 0.1, an obstacle whose top is under 0.56 is Bottom, one whose
    // underside is over 1.32 is Top, and one reaching from 0 to 2 is Center.
    if (obstacle.max().y < y - skinWidth + BottomBand * h) result.height = Height::Bottom;
    else if (obstacle.min().y > y + TopBand * h) result.height = Height::Top;
    else result.height = Height::Center;
    return result;
}

CollisionUtility::FrontalImpactOffset CollisionUtility::SetFrontalImpactOffset(const plat::ControllerHit& hit) {
    const plat::Bounds obstacle = ObstacleBounds(hit);
    const plat::Bounds controller =
        hit.controller ? hit.controller->bounds() : plat::Bounds(hit.point, plat::Vec3(0.0f));
    return tubeway2::CharacterCollision::GetFrontalImpactOffset(controller, obstacle);
}

CollisionUtility::SideImpactDepth CollisionUtility::SetSideImpactDepth(const plat::ControllerHit& hit, int direction) {
    plat::Engine* engine = hit.controller ? hit.controller->engine() : plat::Engine::try_current();
    // Without an engine there is no physics world to query, so the depth falls back to the
    // default.
    if (!engine) return SideImpactDepth::Middle;
    const plat::Vec3 position = hit.controller ? hit.controller->transform().position() : hit.point;
    return tubeway2::CharacterCollision::GetSideImpactDepth(plat::PhysicsWorld::of(*engine), position,
                                                            ObstacleBounds(hit), hit.point,
                                                            static_cast<float>(direction), StumbleCornerTolerance);
}

void RunnerCharacterControllerCollider::GetHits(std::vector<HitData>& hits) const {
    hits.insert(hits.end(), _characterHits.begin(), _characterHits.end());
}

void RunnerCharacterControllerCollider::on_controller_hit(const plat::ControllerHit& hit) {
    const float skinWidth = hit.controller ? hit.controller->skin_width() : 0.0f;
    const CollisionUtility::Result r = CollisionUtility::AnalyzeHit(*this, hit, skinWidth);
    // Both are All only for contacts under the safe height; a slope with facing All has a height
    // and is recorded.
    if (r.facing == CollisionUtility::Facing::All && r.height == CollisionUtility::Height::All) return;
    // Details that were not computed arrive as Result's default, Middle, and not as the All that
    // HitData itself starts with.
    _characterHits.push_back(HitData{r.facing, r.height, r.frontalImpactOffset, r.sideImpactDepth,
                                     plat::Handle<plat::SceneObject>(hit.object)});
}

}  // namespace zarn::runner
