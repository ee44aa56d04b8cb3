/*
 * Runs a list of effects on an actor's data when a list of conditions holds. Validate fills both
 * lists from the scene objects, and Process then evaluates the conditions in list order before it
 * touches any effect. Exceptions from conditions are caught here, while effects go through
 * ApplyEffectsLogged.
 */
#include "level/legacy/behaviours/actor_behaviour.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/behaviours/nested_behaviours.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

namespace {

constexpr const char* kTag = "ActorBehaviour";

// The console keeps no stack traces: the failure's message stands in for one.
std::string Describe(const std::exception_ptr& error) { return plat::message_of(error); }

}  // namespace

bool ActorBehaviour::ProcessConditions(DataContainer& data, float /*deltaTime*/) {
    for (const plat::Handle<Condition>& condition : _conditions) {
        // The handle is dereferenced inside the try, so a condition that is gone and throws on
        // access also counts as false, and the effects do not run.
        try {
            if (!condition->Evaluate(data)) return false;
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            plat::ConsoleSink::instance().write(
                plat::LogSeverity::Error, kTag,
                plat::format("Condition exception of type {0} on game object {1} root {2}\n{3}",
                             plat::type_name_of(error), owner().name(), transform().root().owner().name(),
                             Describe(error)));
            return false;
        }
    }
    return true;
}

void ActorBehaviour::ProcessEffects(DataContainer& data, float deltaTime) {
    ApplyEffectsLogged(_effects, *this, data, deltaTime, kTag);
}

void ActorBehaviour::Process(DataContainer& data, float deltaTime) {
    if (ProcessConditions(data, deltaTime)) ProcessEffects(data, deltaTime);
}

// Clearing first lets it run repeatedly without duplicates.
void ActorBehaviour::Validate() {
    _conditions.clear();
    for (Condition* condition : owner().get_components<Condition>()) _conditions.emplace_back(condition);
    _effects.clear();
    for (Effect* effect : owner().get_components_in_children<Effect>(true)) _effects.emplace_back(effect);

    // Must come after both lists are filled, because nested entries are looked for among the
    // conditions as well as the effects.
    DropNested(_conditions, _effects);
}

void ActorBehaviour::reflect(plat::TypeBuilder<ActorBehaviour>& t) {
    t.field("_conditions", &ActorBehaviour::_conditions).field("_effects", &ActorBehaviour::_effects);
}

}  // namespace zarn::gamecore
