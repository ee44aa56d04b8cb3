#include "level/model/chunks/chunk_environment_segment.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ChunkEnvironmentSegment::reflect(plat::TypeBuilder<ChunkEnvironmentSegment>& t) {
    t.field("Flags", &ChunkEnvironmentSegment::Flags)
        .field("Begin", &ChunkEnvironmentSegment::Begin)
        .field("End", &ChunkEnvironmentSegment::End);
}

}  // namespace zarn::tubeway2
