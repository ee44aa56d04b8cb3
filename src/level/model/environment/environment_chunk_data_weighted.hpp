/*
 * Pairs a scenery piece with its weight behind the weighted-random interface, so generic picking
 * code can handle it.
 */
#pragma once

#include "level/model/weighted/i_weighted_random.hpp"
#include "platform/engine/object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A declaration is enough for storing a handle; code that reads the piece through it needs the
// full header.
class EnvironmentChunkData;

// A scenery piece with its weight in a sub-district.
class EnvironmentChunkDataWeighted final : public IWeightedRandom<plat::Handle<EnvironmentChunkData>> {
public:
    float _weight = 1.0f;
    plat::Handle<EnvironmentChunkData> _environmentChunkData;

    float Weight() const override { return _weight; }
    plat::Handle<EnvironmentChunkData> Data() const override { return _environmentChunkData; }

    static void reflect(plat::TypeBuilder<EnvironmentChunkDataWeighted>& t);
};

}  // namespace zarn::tubeway2
