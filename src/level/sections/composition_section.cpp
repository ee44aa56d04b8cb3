/*
 * Delegates to one child section picked by priority and by draws from the generation randomizer.
 * Evaluate stores the pick in _chosenLevel, and Process and GetChunks read it back through Chosen,
 * so they depend on an Evaluate before them. GetAllChunks and UpdateSection ignore the pick and
 * visit every child.
 */
#include "level/sections/composition_section.hpp"

#include <limits>

#include "level/model/generation_requirements.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool CompositionSection::Evaluate(const LevelGenerationComponent& level, const SharedData& shared) {
    std::int32_t chosen = -1;
    if (BaseSection::Evaluate(level, shared)) {
        common::DeterministicRandomizer& randomizer = *GenerationRandomizerFor(level, *this);
        std::int32_t best = std::numeric_limits<std::int32_t>::min();
        for (std::size_t i = 0; i < _levelSections.size(); ++i) {
            const SectionPrioritized& entry = _levelSections[i];
            // Each child is evaluated before its priority is looked at, so a nested composition
            // makes its own choice and draws even when it cannot win here.
            if (!entry.section->Evaluate(level, shared)) continue;
            const auto index = static_cast<std::int32_t>(i);
            // Kept as authored, since it decides the track: a higher priority takes the place
            // and still draws; an equal one takes it on a draw of 0.
            if (entry._priority > best) {
                // With passing priorities 5, 5, 7 the first is taken, the second replaces it on a
                // draw of 0, and the third is taken outright: three draws. In the order 7, 5, 5
                // there is one draw, since a lower priority makes none.
                chosen = index;
                best = entry._priority;
                if (randomizer.Range(0, 2) == 0) chosen = index;
            } else if (entry._priority == best) {
                if (randomizer.Range(0, 2) == 0) chosen = index;
            }
        }
    }
    // Written on failure too, so a choice from an earlier evaluation cannot linger.
    _chosenLevel = chosen;
    return chosen != -1;
}

BaseSectionOf<LevelChunkData>* CompositionSection::Chosen() const {
    // Covers the -1 of no choice and an index past the list; callers then do nothing.
    if (_chosenLevel < 0 || _chosenLevel >= static_cast<std::int32_t>(_levelSections.size())) return nullptr;
    return &_levelSections[static_cast<std::size_t>(_chosenLevel)].section.get();
}

void CompositionSection::Process(LevelGenerationComponent& level, SharedData& shared) {
    BaseSection::Process(level, shared);
    if (BaseSectionOf<LevelChunkData>* chosen = Chosen()) chosen->Process(level, shared);
}

void CompositionSection::GetChunks(LevelGenerationComponent& level, std::vector<plat::Handle<LevelChunkData>>& chunks) {
    if (BaseSectionOf<LevelChunkData>* chosen = Chosen()) chosen->GetChunks(level, chunks);
}

void CompositionSection::GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunksOutput) {
    for (const SectionPrioritized& entry : _levelSections) entry.section->GetAllChunks(chunksOutput);
}

void CompositionSection::UpdateSection(LevelGenerationComponent& level, SharedData& shared) {
    // A child chosen earlier may still be waiting for the player, as EndableSequentialSection
    // does, so updates cannot stop at the current choice.
    for (const SectionPrioritized& entry : _levelSections) entry.section->UpdateSection(level, shared);
}

void CompositionSection::SectionPrioritized::reflect(plat::TypeBuilder<SectionPrioritized>& t) {
    t.field("section", &SectionPrioritized::section).field("_priority", &SectionPrioritized::_priority);
}

void CompositionSection::reflect(plat::TypeBuilder<CompositionSection>& t) {
    t.field("_levelSections", &CompositionSection::_levelSections)
        .field("_chosenLevel", &CompositionSection::_chosenLevel, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
