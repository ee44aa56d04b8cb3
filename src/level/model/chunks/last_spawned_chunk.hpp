#pragma once

#include "level/model/chunks/chunk_environment_flags.hpp"

namespace zarn::tubeway2 {

struct LevelGenerationComponent;

// What conditions and toggle nodes read of the last placed level chunk. Before the first chunk
// of a track, and after a cleanup, there is none: it reads as length 0 with no flags.
namespace LastSpawnedChunk {

// The z of its end anchor, in world units.
float EndAnchorZ(const LevelGenerationComponent& level);
ChunkEnvironmentFlags EnvironmentFlags(const LevelGenerationComponent& level);

}  // namespace LastSpawnedChunk
}  // namespace zarn::tubeway2
