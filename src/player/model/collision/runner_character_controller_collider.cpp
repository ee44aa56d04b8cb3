/*
 * Classifies each reported contact and stores it until Clear; AddHits copies and leaves the record
 * intact.
 */
#include "player/model/collision/runner_character_controller_collider.hpp"

#include "platform/physics/character_controller.hpp"

namespace zarn::tubeway2 {

void RunnerCharacterControllerCollider::OnControllerColliderHit(const plat::ControllerHit& hit) {
    const float skinWidth = hit.controller ? hit.controller->skin_width() : 0.0f;
    HitData& data = _characterHits.emplace_back(CharacterCollision::AnalyzeHit(*this, hit, skinWidth));
    // AnalyzeHit leaves the object handle empty, so it is filled in on the stored element.
    data.SceneObject = hit.object;
}

void RunnerCharacterControllerCollider::AddHits(std::vector<HitData>& hits) const {
    hits.insert(hits.end(), _characterHits.begin(), _characterHits.end());
}

}  // namespace zarn::tubeway2
