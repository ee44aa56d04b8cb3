/*
 * Declares a section whose requests are fixed by its data: no draw and no memory of earlier
 * requests.
 */
#pragma once

#include <vector>

#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/sections/base_section_of.hpp"

namespace zarn::tubeway2 {

// The whole list, in order, per request.
class SequentialSection : public BaseSectionOf<LevelChunkData> {
public:
    // Handed out as listed, repeats included; reflect exposes it under the name "_chunkList".
    std::vector<plat::Handle<LevelChunkData>> _chunkList;

    void GetChunks(LevelGenerationComponent& level, std::vector<plat::Handle<LevelChunkData>>& chunks) override;
    void GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunksOutput) override;

    static void reflect(plat::TypeBuilder<SequentialSection>& t);
};

}  // namespace zarn::tubeway2
