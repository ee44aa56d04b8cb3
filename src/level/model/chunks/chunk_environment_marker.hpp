#pragma once

#include <cstdint>

#include "level/model/chunks/chunk_environment_flags.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Marks, inside a level chunk template, a stretch of whole track units where no scenery stands.
class ChunkEnvironmentMarker final : public plat::Component {
public:
    std::int32_t _length = 1;  // track units

    ChunkEnvironmentFlags Flags() const { return ChunkEnvironmentFlags::NoEnvironment; }
    // The world z of the marker's object, floored to a whole unit.
    float BeginZ() const;
    float EndZ() const;

    static void reflect(plat::TypeBuilder<ChunkEnvironmentMarker>& t);
};

}  // namespace zarn::tubeway2
