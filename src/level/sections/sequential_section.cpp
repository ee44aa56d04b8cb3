/*
 * Appends the section's chunk handles in list order; a request and the full listing give the same
 * result.
 */
#include "level/sections/sequential_section.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void SequentialSection::GetChunks(LevelGenerationComponent&, std::vector<plat::Handle<LevelChunkData>>& chunks) {
    SequentialSection::GetAllChunks(chunks);
}

void SequentialSection::GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunksOutput) {
    // Goes after what the caller already holds; an empty list adds nothing.
    chunksOutput.insert(chunksOutput.end(), _chunkList.begin(), _chunkList.end());
}

void SequentialSection::reflect(plat::TypeBuilder<SequentialSection>& t) {
    t.field("_chunkList", &SequentialSection::_chunkList);
}

}  // namespace zarn::tubeway2
