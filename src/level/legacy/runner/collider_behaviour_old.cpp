/*
 * Evaluates a list of conditions on each Process call and runs the effects unless one of them came
 * out false. Spawn and Despawn are coroutines given a shared time limiter; Spawn's only work is to
 * make the x scale positive.
 */
#include "level/legacy/runner/collider_behaviour_old.hpp"

#include <cmath>
#include <exception>

#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/behaviours/nested_behaviours.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

namespace {
constexpr const char* kTag = "ColliderBehaviour_Old";
}

plat::async::Task<> ColliderBehaviour_Old::Spawn(gamecore::DataContainer& /*data*/, ThemeConfig_Old* /*theme*/,
                                                 plat::Vec3 /*offset*/, gamecore::ZarnRandomInstance& /*random*/,
                                                 TimeLimiter& limiter) {
    // Taken before the wait, since the component may be destroyed while the coroutine is
    // suspended; no member may be touched until the handle has been tested.
    const plat::Handle<ColliderBehaviour_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    plat::Vec3 scale = transform().local_scale();
    // Only x is changed: (-2, 1, 1) becomes (2, 1, 1).
    scale.x = std::abs(scale.x);
    transform().set_local_scale(scale);
}

plat::async::Task<> ColliderBehaviour_Old::Despawn(TimeLimiter& limiter) {
    // Comes first so that the base despawn starts on an active object, even if it had been
    // switched off.
    owner().set_active(true);
    co_await BaseLevelComponent_Old::Despawn(limiter);
}

void ColliderBehaviour_Old::Process(gamecore::DataContainer& data, float dt) {
    // Starts true, so an empty condition list runs the effects.
    bool result = true;
    for (const plat::Handle<gamecore::Condition>& condition : _conditions) {
        try {
            // Evaluate stands left of && so that it is called even after an earlier false;
            // swapped, the remaining conditions would be skipped.
            result = condition->Evaluate(data) && result;
        } catch (...) {
            // The throw came before the assignment, so true, throw, true still runs the effects,
            // while false, throw, true does not.
            const std::exception_ptr error = std::current_exception();
            plat::ConsoleSink::instance().write(
                plat::LogSeverity::Error, kTag,
                plat::format("Condition exception of type {0} on game object {1} root {2}", plat::type_name_of(error),
                             owner().name(), transform().root().owner().name()));
        }
    }
    if (result) gamecore::ApplyEffectsLogged(_effects, *this, data, dt, kTag);
}

void ColliderBehaviour_Old::reflect(plat::TypeBuilder<ColliderBehaviour_Old>& t) {
    t.field("_conditions", &ColliderBehaviour_Old::_conditions).field("_effects", &ColliderBehaviour_Old::_effects);
}

}  // namespace zarn::runner
