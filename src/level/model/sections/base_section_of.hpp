#pragma once

#include <vector>

#include "level/model/sections/base_section.hpp"
#include "level/model/weighted/i_weighted_random.hpp"

namespace zarn::tubeway2 {

// A section that yields pieces of type T (level chunks for every level section): what it gives
// per request, everything it may ever give, and its weight among the scheduler's candidates.
template <class T>
class BaseSectionOf : public BaseSection, public IWeightedRandom<plat::Handle<BaseSection>> {
public:
    float _weight = 1.0f;

    float Weight() const override { return _weight; }
    plat::Handle<BaseSection> Data() const override { return const_cast<BaseSectionOf*>(this); }

    // Appends the pieces of one request.
    virtual void GetChunks(LevelGenerationComponent& level, std::vector<plat::Handle<T>>& chunks) = 0;
    // Appends every piece the section may yield.
    virtual void GetAllChunks(std::vector<plat::Handle<T>>& chunksOutput) = 0;
    // Called every frame before any request.
    virtual void UpdateSection(LevelGenerationComponent& /*level*/, SharedData& /*shared*/) {}

    static void reflect(plat::TypeBuilder<BaseSectionOf>& t);
};

class LevelChunkData;

// Every level section yields level chunks.
template <>
void BaseSectionOf<LevelChunkData>::reflect(plat::TypeBuilder<BaseSectionOf<LevelChunkData>>& t);

}  // namespace zarn::tubeway2
