#pragma once

#include <cstdint>
#include <vector>

#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/sections/base_section_of.hpp"

namespace zarn::tubeway2 {

// Yields the chunks of one child section, chosen while the composition is evaluated: the
// passing child of highest priority, where a later child of the same priority replaces the
// earlier one on a draw of 0. The choice holds for the GetChunks and Process that follow.
class CompositionSection : public BaseSectionOf<LevelChunkData> {
public:
    struct SectionPrioritized {
        plat::Handle<BaseSectionOf<LevelChunkData>> section;
        std::int32_t _priority = 0;

        static void reflect(plat::TypeBuilder<SectionPrioritized>& t);
    };

    std::vector<SectionPrioritized> _levelSections;
    std::int32_t _chosenLevel = -1;

    // Its own conditions, then every child's; passes when some child was chosen.
    bool Evaluate(const LevelGenerationComponent& level, const SharedData& shared) override;
    // Its own effects, then the chosen child's.
    void Process(LevelGenerationComponent& level, SharedData& shared) override;
    void GetChunks(LevelGenerationComponent& level, std::vector<plat::Handle<LevelChunkData>>& chunks) override;
    void GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunksOutput) override;
    void UpdateSection(LevelGenerationComponent& level, SharedData& shared) override;

    static void reflect(plat::TypeBuilder<CompositionSection>& t);

private:
    BaseSectionOf<LevelChunkData>* Chosen() const;
};

}  // namespace zarn::tubeway2
