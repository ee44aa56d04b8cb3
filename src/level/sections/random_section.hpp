#pragma once

#include <vector>

#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/chunks/level_chunk_data_weighted.hpp"
#include "level/model/sections/base_section_of.hpp"

namespace zarn::tubeway2 {

// One chunk per request, drawn by weight from the run's list of the section's id: sections
// sharing an id draw from the list built from the first one's entries.
class RandomSection : public BaseSectionOf<LevelChunkData> {
public:
    std::vector<LevelChunkDataWeighted> _chunks;
    // Never the same chunk twice in a row, each chunk once per loop.
    bool _noRepeat = false;

    void GetChunks(LevelGenerationComponent& level, std::vector<plat::Handle<LevelChunkData>>& chunks) override;
    void GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunksOutput) override;

    static void reflect(plat::TypeBuilder<RandomSection>& t);
};

}  // namespace zarn::tubeway2
