/*
 * Declares a section of one handle, with no weights and no state that a request changes.
 */
#pragma once

#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/sections/base_section_of.hpp"

namespace zarn::tubeway2 {

// One chunk per request.
class SingleSection : public BaseSectionOf<LevelChunkData> {
public:
    // Reflected as "_chunk"; both queries hand out this same handle.
    plat::Handle<LevelChunkData> _chunk;

    void GetChunks(LevelGenerationComponent& level, std::vector<plat::Handle<LevelChunkData>>& chunks) override;
    void GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunksOutput) override;

    static void reflect(plat::TypeBuilder<SingleSection>& t);
};

}  // namespace zarn::tubeway2
