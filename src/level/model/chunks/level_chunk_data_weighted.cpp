/*
 * Registers the weight and the chunk handle as named fields, so the type registry can reach them
 * by name.
 */
#include "level/model/chunks/level_chunk_data_weighted.hpp"

#include "level/model/chunks/level_chunk_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void LevelChunkDataWeighted::reflect(plat::TypeBuilder<LevelChunkDataWeighted>& t) {
    t.field("_weight", &LevelChunkDataWeighted::_weight)
        .field("_levelChunkData", &LevelChunkDataWeighted::_levelChunkData);
}

}  // namespace zarn::tubeway2
