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

private:
    // The generation asks every placed piece for its end each frame, and pieces seldom move: the
    // answer is kept while the piece's pose (and its parents') and its length stay as they were.
    mutable plat::Vec3 _endWorld{0.0f};
    mutable std::uint64_t _endWorldStamp = 0;  // the change stamp it was computed at; 0: never
    mutable std::int32_t _endWorldLength = 0;
};

}  // namespace zarn::tubeway2
