/*
 * Describes the three buried-patch types to the type registry and turns the plain list of choices
 * into a weighted list when it is first asked for.
 */
#include "pickups/model/buried/buried_patch.hpp"

#include "level/model/weighted/weighted_entry.hpp"
#include "pickups/model/buried/global_randomizer.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void BuriedElement::reflect(plat::TypeBuilder<BuriedElement>& t) {
    t.field("_elementTag", &BuriedElement::_elementTag).field("_amount", &BuriedElement::_amount);
}

void WeightedBurriedPatch::reflect(plat::TypeBuilder<WeightedBurriedPatch>& t) {
    t.field("_weightedElements", &WeightedBurriedPatch::_weightedElements)
        .field("_weight", &WeightedBurriedPatch::_weight);
}

BuriedPatch::List& BuriedPatch::WeightedList() {
    // Built once from _elements and then reused, so later changes to _elements do not reach it.
    if (!_weightedList) {
        auto list =
            std::make_shared<List>(std::make_shared<GlobalRandomizer>(), static_cast<std::int32_t>(_elements.size()));
        // Each choice becomes one entry: its weight together with the whole set of pickups it
        // gives.
        for (const WeightedBurriedPatch& choice : _elements)
            list->Add(std::make_shared<WeightedEntry<std::vector<BuriedElement>>>(choice.Weight(), choice.Data()));
        _weightedList = std::move(list);
    }
    return *_weightedList;
}

void BuriedPatch::reflect(plat::TypeBuilder<BuriedPatch>& t) {
    // Marked NotAuthored because it is derived from _elements at run time.
    t.field("_elements", &BuriedPatch::_elements)
        .field("_weightedList", &BuriedPatch::_weightedList, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
