/*
 * Turns a raw controller contact into facing, height, frontal offset and side depth. AnalyzeHit
 * drops ground contacts first, picks the facing from the normal, and then asks the helper for that
 * facing where on the obstacle the contact lies. Height is judged last, from the obstacle's
 * bounds. The tolerances are static, so Configure affects each later call for all colliders.
 */
#include "player/model/collision/character_collision.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/base/math.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/controller_hit.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/model/collision/character_controller_collider.hpp"
#include "player/model/collision/hit_data.hpp"

namespace zarn::tubeway2 {

namespace {

// Degrees between v and world up; 0 for a vector too short to have a direction.
float AngleToUp(const plat::Vec3& v) {
    const float length = glm::length(v);
    // Keeps the division below away from zero.
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp.
    return std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * plat::kRad2Deg;
}

}  // namespace

void CharacterCollision::Configure(float stumbleCornerTolerance, float frontCornerTolerance, float bottomAreaHeight,
                                   float topAreaHeight) {
    _stumbleCornerTolerance = stumbleCornerTolerance;
    _frontCornerTolerance = frontCornerTolerance;
    _bottomAreaHeight = bottomAreaHeight;
    _topAreaHeight = topAreaHeight;
}

HitData CharacterCollision::AnalyzeHit(const CharacterControllerCollider& collider, const plat::ControllerHit& hit,
                                       float skinWidth) {
    HitData result;
    result.FrontalImpactOffset = FrontalImpactOffset::Middle;
    result.SideImpactDepth = SideImpactDepth::Middle;

    const plat::Vec3 position = collider.transform().position();
    // A ground contact returns with Facing and Height still All, but offset and depth already
    // Middle.
    if (hit.point.y < position.y + collider.BottomSafeHeight()) return result;

    // Without a collider the obstacle shrinks to a zero-size box at the contact point, so the
    // tests below still work.
    const plat::Bounds obstacle = hit.collider ? hit.collider->bounds() : plat::Bounds(hit.point, plat::Vec3(0.0f));
    const plat::Vec3& normal = hit.normal;
    // The angle keeps slopes from counting as walls: at a tolerance of 70, a normal 60 degrees
    // from up is not Front, one at 75 is.
    if (normal.z < -0.5f && AngleToUp(normal) > _frontCornerTolerance) {
        result.Facing = Facing::Front;
        const plat::Bounds player =
            hit.controller ? hit.controller->bounds() : plat::Bounds(position, plat::Vec3(0.0f));
        result.FrontalImpactOffset = GetFrontalImpactOffset(player, obstacle);
    } else if (normal.x < -0.5f || normal.x > 0.5f) {
        // The normal points from the obstacle towards the player, so a negative x means an
        // obstacle on the right.
        const float direction = normal.x < -0.5f ? 1.0f : -1.0f;
        result.Facing = direction > 0.0f ? Facing::Right : Facing::Left;
        // The depth test may need a raycast; without an engine it stays Middle.
        if (plat::Engine* engine = collider.engine())
            result.SideImpactDepth = GetSideImpactDepth(plat::PhysicsWorld::of(*engine), position, obstacle, hit.point,
                                                        direction, _stumbleCornerTolerance);
    }

    // With skin 0.08, area 0.45 and height 1.35, the line lies 1.045 above position.y.
    const float bottomLine = position.y - skinWidth + _bottomAreaHeight + collider.Height() * 0.5f;
    const float topLine = position.y + _topAreaHeight;
    if (obstacle.max().y < bottomLine) {
        result.Height = Height::Bottom;
    } else if (obstacle.min().y > topLine) {
        result.Height = Height::Top;
    } else {
        result.Height = Height::Center;
    }
    return result;
}

CharacterCollision::FrontalImpactOffset CharacterCollision::GetFrontalImpactOffset(const plat::Bounds& playerBounds,
                                                                                   const plat::Bounds& obstacleBounds) {
    // Player x -0.3 to 0.3 against an obstacle from 0 to 3 overlaps from 0 to 0.3: offset 0.15, a
    // left corner.
    const float low = std::max(playerBounds.min().x, obstacleBounds.min().x);
    const float high = std::min(playerBounds.max().x, obstacleBounds.max().x);
    // The centre of the overlap, from the obstacle's left edge.
    const float offset = (low + high) * 0.5f - obstacleBounds.min().x;
    // Right first: an obstacle narrower than both corner zones reads as its right corner.
    if (offset > obstacleBounds.size().x - OneThirdLaneWidth) return FrontalImpactOffset::RightCorner;
    if (offset < OneThirdLaneWidth) return FrontalImpactOffset::LeftCorner;
    // Reached only by obstacles at least 1.98 wide, twice the corner zone.
    return FrontalImpactOffset::Middle;
}

CharacterCollision::SideImpactDepth CharacterCollision::GetSideImpactDepth(plat::PhysicsWorld& physics,
                                                                           const plat::Vec3& characterPosition,
                                                                           const plat::Bounds& obstacleBounds,
                                                                           const plat::Vec3& contactPoint,
                                                                           float direction, float tolerance) {
    // A short obstacle's back zone starts at its middle.
    const float back = obstacleBounds.extents.z > tolerance ? tolerance : obstacleBounds.extents.z;
    // For an obstacle from z 0 to 10 and tolerance 2.25, the back zone starts beyond 7.75 and the
    // front zone ends at 2.25.
    if (characterPosition.z > obstacleBounds.max().z - back) {
        // At the far end: more obstacle straight ahead across the line keeps it a middle hit.
        const plat::Vec3 side = plat::kRight * direction;
        // The ray starts 1.5 on the player's side of the contact and runs 3, so it reaches 1.5
        // past it.
        const plat::Vec3 origin = contactPoint - side * 1.5f + plat::kForward * tolerance;
        return physics.raycast(origin, side, 3.0f) ? SideImpactDepth::Middle : SideImpactDepth::BackCorner;
    }
    if (characterPosition.z < obstacleBounds.min().z + tolerance) return SideImpactDepth::FrontCorner;
    return SideImpactDepth::Middle;
}

}  // namespace zarn::tubeway2
