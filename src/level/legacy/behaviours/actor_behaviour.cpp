#include "level/legacy/behaviours/actor_behaviour.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/behaviours/effect.hpp"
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

template <class T>
void Drop(std::vector<plat::Handle<T>>& list, const std::vector<plat::Handle<T>>& nested) {
    std::erase_if(list, [&](const plat::Handle<T>& entry) {
        return std::find(nested.begin(), nested.end(), entry) != nested.end();
    });
}

template <class From, class T, class Interface>
void Collect(const std::vector<plat::Handle<From>>& owners, std::vector<plat::Handle<T>>& out,
             std::span<const plat::Handle<T>> (Interface::*nested)() const) {
    for (const plat::Handle<From>& owner : owners)
        if (auto* has = dynamic_cast<const Interface*>(owner.try_get()))
            for (const plat::Handle<T>& entry : (has->*nested)()) out.push_back(entry);
}

}  // namespace

bool ActorBehaviour::ProcessConditions(DataContainer& data, float /*deltaTime*/) {
    for (const plat::Handle<Condition>& condition : _conditions) {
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
    for (const plat::Handle<Effect>& effect : _effects) {
        try {
            effect->Apply(data, deltaTime);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            const Effect* failed = effect.try_get();
            const std::string type = failed && failed->engine() ? failed->engine()->type_registry().describe(*failed)
                                                                : std::string(failed ? "Effect" : "(missing)");
            plat::ConsoleSink::instance().write(
                plat::LogSeverity::Error, kTag,
                plat::format("Effect exception of type {0} on game object {1} type {2} root {3}\n{4}",
                             plat::type_name_of(error), owner().name(), type, transform().root().owner().name(),
                             Describe(error)));
        }
    }
}

void ActorBehaviour::Process(DataContainer& data, float deltaTime) {
    if (ProcessConditions(data, deltaTime)) ProcessEffects(data, deltaTime);
}

void ActorBehaviour::Validate() {
    _conditions.clear();
    for (Condition* condition : owner().get_components<Condition>()) _conditions.emplace_back(condition);
    _effects.clear();
    for (Effect* effect : owner().get_components_in_children<Effect>(true)) _effects.emplace_back(effect);

    std::vector<plat::Handle<Condition>> nestedConditions;
    Collect(_conditions, nestedConditions, &IHasConditions::Conditions);
    Collect(_effects, nestedConditions, &IHasConditions::Conditions);
    Drop(_conditions, nestedConditions);

    std::vector<plat::Handle<Effect>> nestedEffects;
    Collect(_conditions, nestedEffects, &IHasEffects::Effects);
    Collect(_effects, nestedEffects, &IHasEffects::Effects);
    Drop(_effects, nestedEffects);
}

void ActorBehaviour::reflect(plat::TypeBuilder<ActorBehaviour>& t) {
    t.field("_conditions", &ActorBehaviour::_conditions).field("_effects", &ActorBehaviour::_effects);
}

}  // namespace zarn::gamecore
