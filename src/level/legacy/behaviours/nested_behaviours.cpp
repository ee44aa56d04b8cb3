/*
 * Prepares and runs lists of conditions and effects that may contain one another. DropNested
 * gathers what the listed components run themselves and erases those entries from the lists;
 * ApplyEffectsLogged runs an effect list and turns exceptions into console errors. Neither keeps
 * state between calls.
 */
#include "level/legacy/behaviours/nested_behaviours.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "level/legacy/behaviours/behaviour_interfaces.hpp"
#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

namespace {

template <class T>
void Drop(std::vector<plat::Handle<T>>& list, const std::vector<plat::Handle<T>>& nested) {
    // Duplicates of a nested entry all go; the rest keep their order.
    std::erase_if(list, [&](const plat::Handle<T>& entry) {
        return std::find(nested.begin(), nested.end(), entry) != nested.end();
    });
}

// Appends what each owner runs itself, one level deep. The member pointer says which list to read,
// so one body serves both interfaces.
template <class From, class T, class Interface>
void Collect(const std::vector<plat::Handle<From>>& owners, std::vector<plat::Handle<T>>& out,
             std::span<const plat::Handle<T>> (Interface::*nested)() const) {
    // An owner that is gone gives a null pointer, which dynamic_cast passes on as null, so it is
    // skipped like an owner without the interface.
    for (const plat::Handle<From>& owner : owners)
        if (auto* has = dynamic_cast<const Interface*>(owner.try_get()))
            for (const plat::Handle<T>& entry : (has->*nested)()) out.push_back(entry);
}

}  // namespace

void DropNested(std::vector<plat::Handle<Condition>>& conditions, std::vector<plat::Handle<Effect>>& effects) {
    std::vector<plat::Handle<Condition>> nestedConditions;
    Collect(conditions, nestedConditions, &IHasConditions::Conditions);
    // Effects can run conditions too, so both lists are searched before any condition is erased.
    Collect(effects, nestedConditions, &IHasConditions::Conditions);
    Drop(conditions, nestedConditions);
    std::vector<plat::Handle<Effect>> nestedEffects;
    Collect(conditions, nestedEffects, &IHasEffects::Effects);
    Collect(effects, nestedEffects, &IHasEffects::Effects);
    Drop(effects, nestedEffects);
}

void ApplyEffectsLogged(std::span<const plat::Handle<Effect>> effects, const plat::Component& on, DataContainer& data,
                        float deltaTime, std::string_view tag) {
    for (const plat::Handle<Effect>& effect : effects) {
        // The try sits inside the loop so that a failure ends this effect alone; what it had
        // already changed in the data stays changed.
        try {
            effect->Apply(data, deltaTime);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            // Looked up again because the effect may be gone by now: the log then says
            // "(missing)", while a live effect without an engine is logged as plain "Effect".
            const Effect* failed = effect.try_get();
            const std::string type = failed && failed->engine() ? failed->engine()->type_registry().describe(*failed)
                                                                : std::string(failed ? "Effect" : "(missing)");
            // The console keeps no stack traces: the failure's message stands in for one.
            plat::ConsoleSink::instance().write(
                plat::LogSeverity::Error, tag,
                plat::format("Effect exception of type {0} on game object {1} type {2} root {3}\n{4}",
                             plat::type_name_of(error), on.owner().name(), type, on.transform().root().owner().name(),
                             plat::message_of(error)));
        }
    }
}

}  // namespace zarn::gamecore
