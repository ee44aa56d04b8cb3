/*
 * Registers the level chunk handle and its amount with the type registry, under the names of the
 * members.
 */
#include "level/model/pool/level_chunk_pre_poolable.hpp"

#include "level/model/chunks/level_chunk_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void LevelChunkPrePoolable::reflect(plat::TypeBuilder<LevelChunkPrePoolable>& t) {
    t.field("_levelChunkData", &LevelChunkPrePoolable::_levelChunkData)
        .field("_prePoolAmount", &LevelChunkPrePoolable::_prePoolAmount);
}

}  // namespace zarn::tubeway2
