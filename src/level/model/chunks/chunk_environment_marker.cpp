/*
 * Snaps a marker to whole track units; the end is counted from the snapped begin, not from the raw
 * position.
 */
#include "level/model/chunks/chunk_environment_marker.hpp"

#include <cmath>

#include "level/model/levels.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

float ChunkEnvironmentMarker::BeginZ() const {
    // Floor rounds towards minus infinity: 2.5 units becomes 2, and -0.5 becomes -1.
    return std::floor(transform().position().z / Levels::ChunkUnitLength) * Levels::ChunkUnitLength;
}

float ChunkEnvironmentMarker::EndZ() const { return BeginZ() + static_cast<float>(_length) * Levels::ChunkUnitLength; }

void ChunkEnvironmentMarker::reflect(plat::TypeBuilder<ChunkEnvironmentMarker>& t) {
    t.field("_length", &ChunkEnvironmentMarker::_length);
}

}  // namespace zarn::tubeway2
