#pragma once

#include <string>
#include <vector>

#include "level/model/environment/environment_chunk.hpp"
#include "level/model/environment/environment_chunk_data_weighted.hpp"
#include "level/model/sections/base_section.hpp"
#include "level/model/weighted/i_weighted_random.hpp"

namespace zarn::tubeway2 {

// One look of a district's roadside: its pieces, with an optional first and last piece, laid
// along each level chunk it is chosen for while its conditions hold.
class EnvironmentSubDistrict : public BaseSection, public IWeightedRandom<plat::Handle<EnvironmentSubDistrict>> {
public:
    float _weight = 1.0f;
    plat::Handle<EnvironmentChunkData> _startChunk;
    plat::Handle<EnvironmentChunkData> _endChunk;
    std::vector<EnvironmentChunkDataWeighted> _chunks;

    float Weight() const override { return _weight; }
    plat::Handle<EnvironmentSubDistrict> Data() const override;

    // Appends the scenery for the level chunk placed last (level.LastSpawned), from its start:
    // per stored segment (or one Default segment over the chunk), pieces that fill it exactly,
    // or one gap for a NoEnvironment segment. A stretch no piece fits is left as one gap, with
    // a warning, so the scenery after it keeps its place. Nothing without a level chunk.
    void GetChunks(LevelGenerationComponent& level, std::vector<EnvironmentChunk>& chunks);
    // The start piece, every piece, then the end piece.
    void GetAllChunks(std::vector<plat::Handle<EnvironmentChunkData>>& chunks) const;

    static void reflect(plat::TypeBuilder<EnvironmentSubDistrict>& t);
    // The content check's rule: without a piece of one unit, a one-unit stretch would stay bare.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
};

}  // namespace zarn::tubeway2
