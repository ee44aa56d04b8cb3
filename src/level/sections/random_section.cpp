/*
 * Yields one weighted random chunk per request. The draw state lives in the level's ChunksDB under
 * the section's _id, not in the section, so sections with an equal _id would share one list.
 */
#include "level/sections/random_section.hpp"

#include <memory>

#include "level/model/level_generation_component.hpp"
#include "level/model/weighted/weighted_looped_no_repeat_list.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void RandomSection::GetChunks(LevelGenerationComponent& level, std::vector<plat::Handle<LevelChunkData>>& chunks) {
    auto& list = level.LevelGenerationDBs.ChunksDB[_id];
    if (!list) {
        std::vector<std::shared_ptr<const IWeightedRandom<plat::Handle<LevelChunkData>>>> entries;
        entries.reserve(_chunks.size());
        // Entries are copied, so later changes to _chunks do not reach a list already built.
        for (const LevelChunkDataWeighted& entry : _chunks)
            entries.push_back(std::make_shared<LevelChunkDataWeighted>(entry));
        list = MakeWeightedLoopedList<plat::Handle<LevelChunkData>>(entries, level.Randomizer, _noRepeat);
    }
    // Exactly one handle is appended; with no chunks authored it is a default one.
    chunks.push_back(list->Next());
}

void RandomSection::GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunksOutput) {
    for (const LevelChunkDataWeighted& entry : _chunks) chunksOutput.push_back(entry._levelChunkData);
}

void RandomSection::reflect(plat::TypeBuilder<RandomSection>& t) {
    t.field("_chunks", &RandomSection::_chunks).field("_noRepeat", &RandomSection::_noRepeat);
}

}  // namespace zarn::tubeway2
