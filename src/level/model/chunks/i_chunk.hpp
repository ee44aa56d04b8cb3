#pragma once

#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// A piece of track whose end anchor says where the next piece begins: level chunks and
// environment chunks.
class IChunk {
public:
    virtual ~IChunk() = default;
    // The end anchor in the chunk's own space; its z is the chunk's length in world units.
    virtual plat::Vec3 EndAnchorPosition() const = 0;
};

}  // namespace zarn::tubeway2
