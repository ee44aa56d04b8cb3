#pragma once

#include <vector>

#include "platform/physics/controller_hit.hpp"
#include "player/model/collision/character_controller_collider.hpp"
#include "player/model/collision/hit_data.hpp"

namespace zarn::tubeway2 {

// Records every contact of the player's controller, classified, for the collision steps of
// the fixed step that made them.
class RunnerCharacterControllerCollider final : public CharacterControllerCollider,
                                                public plat::IControllerHitReceiver {
public:
    // Called by the controller for every collider it touches during a move.
    void OnControllerColliderHit(const plat::ControllerHit& hit);
    // Appends the recorded hits, in recording order.
    void AddHits(std::vector<HitData>& hits) const;
    void Clear() { _characterHits.clear(); }

    const std::vector<HitData>& Hits() const { return _characterHits; }

    void on_controller_hit(const plat::ControllerHit& hit) override { OnControllerColliderHit(hit); }

private:
    // Reused every step: cleared, never shrunk.
    std::vector<HitData> _characterHits;
};

}  // namespace zarn::tubeway2
