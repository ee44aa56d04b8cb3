/*
 * Binds the weight and the scenery piece of an entry to their field names, so that authored values
 * can be loaded into it.
 */
#include "level/model/environment/environment_chunk_data_weighted.hpp"

#include "level/model/environment/environment_chunk_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void EnvironmentChunkDataWeighted::reflect(plat::TypeBuilder<EnvironmentChunkDataWeighted>& t) {
    t.field("_weight", &EnvironmentChunkDataWeighted::_weight)
        .field("_environmentChunkData", &EnvironmentChunkDataWeighted::_environmentChunkData);
}

}  // namespace zarn::tubeway2
