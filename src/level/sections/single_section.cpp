/*
 * Both queries append the one configured handle, so a request and the full listing agree.
 */
#include "level/sections/single_section.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void SingleSection::GetChunks(LevelGenerationComponent&, std::vector<plat::Handle<LevelChunkData>>& chunks) {
    // Earlier entries stay; the list grows by exactly one per call.
    chunks.push_back(_chunk);
}

void SingleSection::GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunksOutput) {
    chunksOutput.push_back(_chunk);
}

void SingleSection::reflect(plat::TypeBuilder<SingleSection>& t) { t.field("_chunk", &SingleSection::_chunk); }

}  // namespace zarn::tubeway2
