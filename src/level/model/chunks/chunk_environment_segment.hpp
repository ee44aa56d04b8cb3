#pragma once

#include <cstdint>
#include <vector>

#include "level/model/chunks/chunk_environment_flags.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class LevelChunkData;

// A stretch of a level chunk, in track units from the chunk's start, with the scenery rule
// that holds there.
struct ChunkEnvironmentSegment {
    ChunkEnvironmentFlags Flags = ChunkEnvironmentFlags{};
    std::int32_t Begin = 0;
    std::int32_t End = 0;

    std::int32_t Length() const { return End - Begin; }

    friend bool operator==(const ChunkEnvironmentSegment&, const ChunkEnvironmentSegment&) = default;

    // The segments an author stores on a chunk, derived from its environment markers: Default
    // between the marked stretches, NoEnvironment over them (overlapping markers merge), empty
    // segments dropped and neighbours with equal flags joined.
    static std::vector<ChunkEnvironmentSegment> MakeFromLevelChunk(const LevelChunkData& chunk);
    // What a chunk without stored segments gets: one Default segment over its whole units.
    static std::vector<ChunkEnvironmentSegment> MakeFallabackFromLevelChunk(const LevelChunkData& chunk);

    static void reflect(plat::TypeBuilder<ChunkEnvironmentSegment>& t);
};

}  // namespace zarn::tubeway2
