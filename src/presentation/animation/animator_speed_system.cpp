/*
 * Reads one player's normalized speed per update, puts it through each component's own curve and
 * hands the result to the animator twice: as its playback speed and as a parameter.
 */
#include "presentation/animation/animator_speed_system.hpp"

#include <cmath>

#include "platform/anim/animator.hpp"
#include "platform/base/hash.hpp"

namespace zarn::tubeway2 {

namespace {
const int kSpeed = plat::animator_id("Speed");
}  // namespace

AnimatorSpeedSystem::AnimatorSpeedSystem(common::Log log) : _log(std::move(log)) {}

void AnimatorSpeedSystem::run(plat::ecs::Systems&) {
    // The first player alone counts; with none the curves are read at 0, so the animators still
    // get a speed.
    const plat::ecs::Entity player = _players->first();
    const float normalized = player == plat::ecs::kNoEntity ? 0.0f : _speed->get(player).Normalized;
    for (const plat::ecs::Entity e : _animators) {
        const AnimatorComponent& component = _components->get(e);
        plat::Animator* animator = component.Animator.try_get();
        if (!animator) continue;
        const float speed = component.Curve.evaluate(normalized);
        // A NaN or infinite result is logged on each update it occurs and must not reach the
        // animator, which keeps the speed it had.
        if (!std::isfinite(speed)) {
            _log.ErrorFormat("The speed curve of the animator '{0}' gives {1} at {2}; its speed is left as it is",
                             animator->owner().name(), speed, normalized);
            continue;
        }
        animator->set_speed(speed);
        animator->set_float(kSpeed, speed);
    }
}

}  // namespace zarn::tubeway2
