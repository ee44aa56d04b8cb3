/*
 * Turns a lane-change request into data: Apply works out the target lane from the actor's x,
 * stores it with the direction in LaneChangeData, and writes a sideways speed under _velocityXTag.
 * It moves nothing sideways itself. What it does set going is the lean, a tween whose handle stays
 * in LaneChangeData so that a later Apply or TearDown can stop it.
 */
#include "level/legacy/runner/lane_change.hpp"

#include <cmath>

#include "core/utils/saturating_add.hpp"
#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/rigs/rig_component_data.hpp"
#include "platform/base/format.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

std::string LaneChangeData::ToString() const {
    return plat::format("{0} : {1} : {2}", Active ? "True" : "False", Direction, TargetLane);
}

void LaneChangeData::TearDown() {
    // A record that has not started a change leaves its default Tweener alone.
    if (Active) Tweener.kill(false);
}

void StartLaneChangeEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    LaneChangeData& change = data.Get<LaneChangeData>();
    const plat::SceneObject* self = data.Get<gamecore::SceneObjectData>().Value.try_get();
    const float x = self ? self->transform().position().x : 0.0f;
    const float offsetX = data.Get<gamecore::FloatData>(_worldOffsetXTag.Id()).Value;
    // Halves go to the even lane; NaN and far-off positions saturate instead of overflowing.
    const std::int32_t lane = common::TruncateToInt(std::nearbyint((x - offsetX) / 3.0f));
    const float vz = data.Get<gamecore::FloatData>(_velocityZTag.Id()).Value;
    const auto direction = static_cast<std::int32_t>(_direction);
    const std::int32_t step = common::TruncateToInt(static_cast<double>(direction) * _numberOfLanes);

    std::int32_t target = common::SaturatingAdd(lane, step);
    // The old record must be read before it is overwritten below. Repeating the running direction
    // counts from the nearest lane: heading right to lane 1 with offset 0, another single step
    // gives 1 at x = 1 but 2 at x = 2. Turning left instead gives 1 - 1 = 0.
    if (change.Active) {
        if (_applyRotation) change.Tweener.kill(false);
        // A reversal counts from where the running change was heading.
        if (direction != change.Direction) target = common::SaturatingAdd(change.TargetLane, step);
    }
    change.Active = true;
    change.Direction = direction;
    change.TargetLane = target;

    if (_applyRotation) {
        const gamecore::RigComponent* rig = data.Get<gamecore::RigComponentData>().Value.try_get();
        if (rig) {
            plat::Transform& leaning = rig->transform();
            // The rig may be destroyed before the tween ends, so the callback holds a weak handle,
            // not the reference.
            const plat::Handle<plat::Transform> handle(leaning);
            // Two yoyo loops of half the time each: at forward speed 9 and distance 4.5, the lean
            // takes 0.25 s out and 0.25 s back.
            change.Tweener =
                plat::rotate_local(leaning, plat::Vec3(0.0f, _rotationAngle * static_cast<float>(direction), 0.0f),
                                   _laneChangeDistance / vz * 0.5f, 2, plat::LoopType::Yoyo, [handle] {
                                       if (plat::Transform* done = handle.try_get())
                                           done->set_rotation(plat::quat_identity());
                                   });
        }
    }
    // For one lane, the 3 units are covered while the actor runs the distance: 9 / 4.5 * 3 = 6
    // units a second, negative to the left.
    data.Get<gamecore::FloatData>(_velocityXTag.Id()).Value =
        vz / _laneChangeDistance * 3.0f * static_cast<float>(direction);
}

void StartLaneChangeEffect::CheckContent(const plat::Object& instance, std::vector<std::string>& /*problems*/,
                                         std::vector<std::string>& warnings) {
    const auto* effect = dynamic_cast<const StartLaneChangeEffect*>(&instance);
    // Written so that a NaN distance warns too, like 0 and negatives; instances of other types are
    // passed over.
    if (!effect || effect->_laneChangeDistance > 0.0f) return;
    warnings.push_back(
        plat::format("the StartLaneChangeEffect on {0} has _laneChangeDistance {1}: the sideways speed divides by it",
                     effect->owner().name(), effect->_laneChangeDistance));
}

void StartLaneChangeEffect::reflect(plat::TypeBuilder<StartLaneChangeEffect>& t) {
    t.field("_direction", &StartLaneChangeEffect::_direction)
        .field("_numberOfLanes", &StartLaneChangeEffect::_numberOfLanes)
        .field("_laneChangeDistance", &StartLaneChangeEffect::_laneChangeDistance)
        .field("_velocityXTag", &StartLaneChangeEffect::_velocityXTag)
        .field("_velocityZTag", &StartLaneChangeEffect::_velocityZTag)
        .field("_worldOffsetXTag", &StartLaneChangeEffect::_worldOffsetXTag)
        .field("_applyRotation", &StartLaneChangeEffect::_applyRotation)
        .field("_rotationAngle", &StartLaneChangeEffect::_rotationAngle);
}

}  // namespace zarn::runner
