#pragma once

#include <cstdint>

#include "level/model/chunks/i_chunk.hpp"
#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// The root of a scenery template: a piece of roadside whole track units long, laid end to end
// along the level chunks.
class EnvironmentChunkData : public BaseLevelData, public IChunk {
public:
    // Read by nothing.
    float MinChunkLength = 0.0f;
    // Track units; a piece shorter than one unit never fits a segment.
    std::int32_t _length = 1;

    std::int32_t Length() const { return _length; }

    // The point _length units ahead along forward, in the piece's own space.
    plat::Vec3 EndAnchorPosition() const override;
    virtual plat::Vec3 EndAnchorWorldPosition() const;

    static void reflect(plat::TypeBuilder<EnvironmentChunkData>& t);
};

}  // namespace zarn::tubeway2
