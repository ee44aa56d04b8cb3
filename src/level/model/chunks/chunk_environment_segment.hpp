#pragma once

#include <cstdint>

#include "level/model/chunks/chunk_environment_flags.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A stretch of a level chunk, in track units from the chunk's start, with the scenery rule
// that holds there.
struct ChunkEnvironmentSegment {
    ChunkEnvironmentFlags Flags = ChunkEnvironmentFlags{};
    std::int32_t Begin = 0;
    std::int32_t End = 0;

    std::int32_t Length() const { return End - Begin; }

    friend bool operator==(const ChunkEnvironmentSegment&, const ChunkEnvironmentSegment&) = default;

    static void reflect(plat::TypeBuilder<ChunkEnvironmentSegment>& t);
};

}  // namespace zarn::tubeway2
