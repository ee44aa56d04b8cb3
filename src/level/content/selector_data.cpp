/*
 * Spawns one weighted child out of several, along with any children that carry no weight. Spawn
 * hides all the choices, asks GetSpawnIndex for an index, checks it and spawns that child, which
 * _selectedChild remembers for Despawn and TearDown. The weighted list is kept in the run's
 * SelectorDB by id, so selectors with the same id draw from one list. Derived selectors change the
 * choice by overriding GetSpawnIndex.
 */
#include "level/content/selector_data.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "level/model/level_generation_component.hpp"
#include "level/model/weighted/weighted_entry.hpp"
#include "level/model/weighted/weighted_looped_no_repeat_list.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void SelectorChildren::reflect(plat::TypeBuilder<SelectorChildren>& t) {
    t.field("Data", &SelectorChildren::Data).field("Weight", &SelectorChildren::Weight);
}

void SelectorData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                         LevelGenerationComponent& levelGenerationComponent) {
    // Without weighted choices nothing happens at all: the node is not shown and its plain
    // children do not spawn.
    if (_weightedChildren.empty()) return;
    Show();
    const auto isWeighted = [this](const plat::Handle<BaseLevelData>& child) {
        return std::any_of(_weightedChildren.begin(), _weightedChildren.end(),
                           [&](const SelectorChildren& entry) { return entry.Data == child; });
    };
    for (const plat::Handle<BaseLevelData>& child : _children) {
        // A child that is also a weighted choice is left to the draw below; the others spawn every
        // time.
        if (isWeighted(child)) continue;
        BaseLevelData* node = child.try_get();
        if (!node) throw plat::InvalidOperationException("Missing child component in " + owner().name());
        node->Spawn(offset, levelGenerationData, levelGenerationComponent);
    }
    // All choices are switched off before the draw, so one left active by an earlier spawn does
    // not remain beside the new one. Empty entries are tolerated here and throw only if chosen.
    for (const SelectorChildren& entry : _weightedChildren)
        if (BaseLevelData* node = entry.Data.try_get()) node->owner().set_active(false);

    // Called for its side effect: the list for this id exists from here on, even if an override of
    // GetSpawnIndex returns an index without touching it.
    SelectorList(levelGenerationComponent);
    const std::int32_t index = GetSpawnIndex(levelGenerationComponent);
    // The index may come from an override or from a list built by another selector with this id,
    // so it need not fit. With three choices, 0 to 2 pass and 3 throws.
    if (index < 0 || index >= static_cast<std::int32_t>(_weightedChildren.size()))
        throw plat::InvalidOperationException("Selector " + owner().name() + " (id " + std::to_string(_id) +
                                              ") drew choice " + std::to_string(index) + " of " +
                                              std::to_string(_weightedChildren.size()));
    // Remembered before the child spawns, so Despawn can reach it even if that spawn throws
    // partway.
    _selectedChild = _weightedChildren[static_cast<std::size_t>(index)].Data;
    BaseLevelData* selected = _selectedChild.try_get();
    if (!selected)
        throw plat::InvalidOperationException("Selector " + owner().name() + " chose choice " + std::to_string(index) +
                                              ", which has no content");
    selected->Spawn(offset, levelGenerationData, levelGenerationComponent);
}

void SelectorData::Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) {
    // The choice is kept afterwards, so a later TearDown can still reach it; TearDown is what
    // drops it.
    if (BaseLevelData* selected = _selectedChild.try_get()) selected->Despawn(world, levelGenerationComponent);
}

void SelectorData::TearDown(plat::ecs::World& world, std::vector<plat::Handle<plat::SceneObject>>& objects) {
    if (BaseLevelData* selected = _selectedChild.try_get()) selected->TearDown(world, objects);
    _selectedChild.reset();
}

std::int32_t SelectorData::GetSpawnIndex(LevelGenerationComponent& levelGenerationComponent) {
    // Draws anew at each call, so Spawn calls it just once.
    return SelectorList(levelGenerationComponent).Next();
}

WeightedLoopedList<std::int32_t>& SelectorData::SelectorList(LevelGenerationComponent& levelGenerationComponent) const {
    auto& list = levelGenerationComponent.LevelGenerationDBs.SelectorDB[_id];
    if (!list) {
        std::vector<std::shared_ptr<const IWeightedRandom<std::int32_t>>> entries;
        // Entries hold positions instead of child handles. Selectors that share an id can
        // therefore use one list, each turning the index into a child of its own.
        for (std::size_t i = 0; i < _weightedChildren.size(); ++i)
            entries.push_back(std::make_shared<WeightedEntry<std::int32_t>>(_weightedChildren[i].Weight,
                                                                            static_cast<std::int32_t>(i)));
        // The first selector to ask fixes the weights and the repeat rule for its id until the
        // slot is emptied.
        list = MakeWeightedLoopedList<std::int32_t>(entries, levelGenerationComponent.Randomizer, _noRepeat);
    }
    return *list;
}

void SelectorData::reflect(plat::TypeBuilder<SelectorData>& t) {
    t.field("_weightedChildren", &SelectorData::_weightedChildren)
        .field("_noRepeat", &SelectorData::_noRepeat)
        .field("_previewIndex", &SelectorData::_previewIndex)
        .field("_id", &SelectorData::_id)
        .field("_selectedChild", &SelectorData::_selectedChild, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
