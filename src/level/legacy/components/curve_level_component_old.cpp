/*
 * Predicts the player's speed at this point of the level, derives the length and duration of a
 * jump from it, and spawns the children at points along that jump. The physics values come from
 * the player's own container, while the container passed to Spawn only travels on to the children.
 * All values are read before the first child spawns, so one spawn uses one consistent arc.
 */
#include "level/legacy/components/curve_level_component_old.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/jump/jump_utils.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

plat::async::Task<> CurveLevelComponent_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                   plat::Vec3 offset, gamecore::ZarnRandomInstance& random,
                                                   TimeLimiter& limiter) {
    const plat::Handle<CurveLevelComponent_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    owner().set_active(true);
    // The shared pointer stays in the coroutine's frame, so the actor and the container referenced
    // below outlive the reads.
    const std::shared_ptr<gamecore::Actor> player = gamecore::ActorContainer::Get(_playerTag.Id());
    if (!player)
        throw LevelDesignException("the curve " + owner().name() + " finds no actor under the tag " +
                                   _playerTag.ToString());
    gamecore::DataContainer& playerData = player->Data();
    const auto read = [&playerData](const gamecore::DataTag_Old& tag) {
        return playerData.Get<gamecore::FloatData>(tag.Id()).Value;
    };
    const float v = read(_velocityZTag);
    const float vmin = read(_minVelocityZTag);
    const float vmax = read(_maxVelocityZTag);
    const float a = read(_accelerationTag);
    const float g = read(_gravityTag);

    // Speed under constant acceleration, with world z taken as the distance covered from 0. For
    // vmin 10, a 1 and z 150 it is sqrt(100 + 300) = 20, which a vmax of 15 cuts to 15.
    const float reached = std::min(std::sqrt(vmin * vmin + 2.0f * a * (transform().position().z + offset.z)), vmax);
    // The current speed is not capped: v 18 beats a reached speed of 15, and v 12 gives way to it.
    const float speed = std::max({v, reached, vmin});
    const float jumpTime = JumpUtils::JumpTime(_apexHeight, g);
    const float jumpDistance = jumpTime * speed;
    // A fraction of the predicted jump, so the shift grows with speed: _offset 0.5 moves a jump of
    // 8 back by 4.
    offset.z -= _offset * jumpDistance;
    for (std::int32_t i = 0; i < _repetitions; ++i) {
        // Spreads the points between the two end fractions, both included: 5 repetitions with 0.1
        // at each end give 0.1, 0.3, 0.5, 0.7 and 0.9. A single one takes the midpoint, which also
        // avoids dividing by zero. Zero or fewer place nothing.
        const float t = _repetitions > 1 ? _startOffset + static_cast<float>(i) / static_cast<float>(_repetitions - 1) *
                                                              (1.0f - _startOffset - _endOffset)
                                         : (_startOffset + 1.0f - _endOffset) / 2.0f;
        // The same t scales time here and distance below, which matches height to z because the
        // forward speed is constant.
        const float height = JumpUtils::EvaluateJump(g, jumpTime, t * jumpTime);
        for (std::size_t c = 0; c < _childComponents.size(); ++c) {
            BaseLevelComponent_Old* child = _childComponents[c].try_get();
            if (!child) continue;
            co_await child->Spawn(data, theme, offset + plat::Vec3(0.0f, height, t * jumpDistance), random, limiter);
            if (!self) co_return;
        }
    }
}

void CurveLevelComponent_Old::reflect(plat::TypeBuilder<CurveLevelComponent_Old>& t) {
    t.field("_repetitions", &CurveLevelComponent_Old::_repetitions)
        .field("_playerTag", &CurveLevelComponent_Old::_playerTag)
        .field("_velocityZTag", &CurveLevelComponent_Old::_velocityZTag)
        .field("_minVelocityZTag", &CurveLevelComponent_Old::_minVelocityZTag)
        .field("_maxVelocityZTag", &CurveLevelComponent_Old::_maxVelocityZTag)
        .field("_accelerationTag", &CurveLevelComponent_Old::_accelerationTag)
        .field("_gravityTag", &CurveLevelComponent_Old::_gravityTag)
        .field("_apexHeight", &CurveLevelComponent_Old::_apexHeight)
        .field("_startOffset", &CurveLevelComponent_Old::_startOffset)
        .field("_endOffset", &CurveLevelComponent_Old::_endOffset)
        .field("_offset", &CurveLevelComponent_Old::_offset);
}

}  // namespace zarn::runner
