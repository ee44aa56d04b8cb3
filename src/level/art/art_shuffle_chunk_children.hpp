#pragma once

#include <cstdint>
#include <memory>

#include "core/hashing/deterministic_randomizer.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Authoring tool for scenery strips built from several chunk-sized pieces under one parent:
// Shuffle puts the pieces in a reproducible random order, end to end along the track from the
// parent's position. Not used during a run.
class ArtShuffleChunkChildren final : public plat::Component {
public:
    // Read by nothing.
    float MinChunkLength = 0.0f;
    std::int32_t _seed = 0;
    // The object's world position, kept while the pieces are laid out from the origin.
    plat::Vec3 z_offset{0.0f};

    // Each piece starts where the previous one's end anchor is (one track unit for a piece that
    // is no chunk). Shuffles of one component continue one sequence of draws.
    void Shuffle();

    static void reflect(plat::TypeBuilder<ArtShuffleChunkChildren>& t);

private:
    std::shared_ptr<common::DeterministicRandomizer> _randomizer;
};

}  // namespace zarn::tubeway2
