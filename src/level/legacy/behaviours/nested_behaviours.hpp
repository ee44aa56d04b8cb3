#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"

namespace zarn::gamecore {

class Condition;
class DataContainer;
class Effect;

// Takes out of the lists every condition and effect that a condition or effect of them runs
// itself (IHasConditions, IHasEffects), so that none is evaluated or applied twice.
void DropNested(std::vector<plat::Handle<Condition>>& conditions, std::vector<plat::Handle<Effect>>& effects);

// Applies the effects in order for the component on; one that throws is logged on the tag
// ("Effect exception of type ... on game object ... type ... root ...") and the next still runs.
void ApplyEffectsLogged(std::span<const plat::Handle<Effect>> effects, const plat::Component& on, DataContainer& data,
                        float deltaTime, std::string_view tag);

}  // namespace zarn::gamecore
