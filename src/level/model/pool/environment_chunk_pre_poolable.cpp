/*
 * Registers the chunk handle and its amount with the type registry.
 */
#include "level/model/pool/environment_chunk_pre_poolable.hpp"

#include "level/model/environment/environment_chunk_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void EnvironmentChunkPrePoolable::reflect(plat::TypeBuilder<EnvironmentChunkPrePoolable>& t) {
    // Despite its name, the field refers to an environment chunk, not a level chunk.
    t.field("_levelChunkData", &EnvironmentChunkPrePoolable::_levelChunkData)
        .field("_prePoolAmount", &EnvironmentChunkPrePoolable::_prePoolAmount);
}

}  // namespace zarn::tubeway2
