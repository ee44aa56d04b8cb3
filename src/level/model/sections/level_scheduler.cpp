/*
 * Picks a section for a request by refilling a weighted candidate list and drawing from it. The
 * list is kept in the level's SectionDB under the scheduler's id, so it outlasts the call and
 * schedulers with equal ids share it. Updates and chunk collection go through all sections without
 * testing conditions.
 */
#include "level/model/sections/level_scheduler.hpp"

#include <memory>

#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/weighted/weighted_entry.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr std::int32_t CandidateCapacity = 4;

}  // namespace

void LevelScheduler::UpdateSections(LevelGenerationComponent& level, SharedData& shared) {
    for (const auto& section : _sections) section->UpdateSection(level, shared);
}

BaseSectionOf<LevelChunkData>* LevelScheduler::GetSection(LevelGenerationComponent& level, SharedData& shared) {
    auto& candidates = level.LevelGenerationDBs.SectionDB[_id];
    if (!candidates)
        candidates =
            std::make_unique<WeightedLoopedList<plat::Handle<BaseSection>>>(level.Randomizer, CandidateCapacity);
    // Without this, a section that passes would gain another entry on each request and skew the
    // draw.
    candidates->Clear();
    for (const auto& handle : _sections) {
        BaseSectionOf<LevelChunkData>& section = handle.get();
        if (section.Evaluate(level, shared))
            candidates->Add(
                std::make_shared<WeightedEntry<plat::Handle<BaseSection>>>(section.Weight(), section.Data()));
    }
    // An empty handle gives null here, and the cast of null stays null.
    return dynamic_cast<BaseSectionOf<LevelChunkData>*>(candidates->Next().try_get());
}

void LevelScheduler::GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunks) {
    for (const auto& section : _sections) section->GetAllChunks(chunks);
}

void LevelScheduler::reflect(plat::TypeBuilder<LevelScheduler>& t) {
    t.field("_sections", &LevelScheduler::_sections).field("_id", &LevelScheduler::_id);
}

}  // namespace zarn::tubeway2
