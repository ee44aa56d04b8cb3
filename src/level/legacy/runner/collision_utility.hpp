#pragma once

#include <vector>

#include "level/legacy/behaviours/character_controller_collider.hpp"
#include "platform/engine/object.hpp"
#include "platform/physics/controller_hit.hpp"
#include "player/model/collision/character_collision.hpp"

namespace plat {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::runner {

// The legacy classification of a character controller's contacts. The corner and depth tests
// are the game's (one implementation), the depth with the legacy's fixed tolerance; the height
// bands are the legacy's own.
class CollisionUtility {
public:
    CollisionUtility() = delete;

    using Facing = tubeway2::CharacterCollision::Facing;
    using Height = tubeway2::CharacterCollision::Height;
    using FrontalImpactOffset = tubeway2::CharacterCollision::FrontalImpactOffset;
    using SideImpactDepth = tubeway2::CharacterCollision::SideImpactDepth;

    static constexpr float StumbleCornerTolerance = 2.25f;
    static constexpr float FrontAngle = 70.0f;  // degrees from up
    static constexpr float BottomBand = 0.33f;  // of the controller's height
    static constexpr float TopBand = 0.66f;

    struct Result {
        Facing facing = Facing::All;
        Height height = Height::All;
        FrontalImpactOffset frontalImpactOffset = FrontalImpactOffset::Middle;
        SideImpactDepth sideImpactDepth = SideImpactDepth::Middle;
    };

    // A contact below the collider's safe height is (All, All). May cast one ray.
    static Result AnalyzeHit(const gamecore::CharacterControllerCollider& collider, const plat::ControllerHit& hit,
                             float skinWidth);
    static FrontalImpactOffset SetFrontalImpactOffset(const plat::ControllerHit& hit);
    // direction: +1 for an obstacle on the controller's right, -1 on its left.
    static SideImpactDepth SetSideImpactDepth(const plat::ControllerHit& hit, int direction);
};

// One recorded contact of the legacy hit recorder.
struct HitData {
    CollisionUtility::Facing Facing = CollisionUtility::Facing::All;
    CollisionUtility::Height Height = CollisionUtility::Height::All;
    CollisionUtility::FrontalImpactOffset FrontalImpactOffset = CollisionUtility::FrontalImpactOffset::All;
    CollisionUtility::SideImpactDepth SideImpactDepth = CollisionUtility::SideImpactDepth::All;
    plat::Handle<plat::SceneObject> SceneObject;
};

// Records every classified contact of the controller beside it; contacts below the safe height
// are dropped. The list grows until Clear.
class RunnerCharacterControllerCollider : public gamecore::CharacterControllerCollider,
                                          public plat::IControllerHitReceiver {
public:
    // Appends the recorded hits, in recording order.
    void GetHits(std::vector<HitData>& hits) const;
    void Clear() { _characterHits.clear(); }
    const std::vector<HitData>& Hits() const { return _characterHits; }

    void on_controller_hit(const plat::ControllerHit& hit) override;

private:
    std::vector<HitData> _characterHits;
};

}  // namespace zarn::runner
