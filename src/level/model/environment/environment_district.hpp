#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "level/model/environment/environment_sub_district.hpp"
#include "level/model/pool/environment_chunk_pre_poolable.hpp"

namespace zarn::tubeway2 {

// The roadside scenery a theme names: weighted sub-districts, one chosen per level chunk.
class EnvironmentDistrict : public plat::Component {
public:
    // How often the generation asks again when the sub-district repeats the previous one.
    static constexpr std::int32_t MaxSubDistrictRepicks = 8;

    std::vector<plat::Handle<EnvironmentSubDistrict>> _subDistricts;
    std::string Name;
    // Key of its candidate list in the per-run tables.
    std::int32_t _id = 0;

    std::int32_t SubDistrictCount() const { return static_cast<std::int32_t>(_subDistricts.size()); }

    // One sub-district among those whose conditions hold (all of them are evaluated), with the
    // number of candidates: none without a candidate, the only one without a draw.
    std::pair<plat::Handle<EnvironmentSubDistrict>, std::int32_t> GetSubDistrict(LevelGenerationComponent& level,
                                                                                 const SharedData& shared);
    // The sub-district for the next level chunk: asked again while it is the previous one and
    // another could come, at most MaxSubDistrictRepicks times (then the repeat stands, with a
    // warning, since the others may weigh nothing). None when no sub-district passes.
    plat::Handle<EnvironmentSubDistrict> PickSubDistrict(LevelGenerationComponent& level, const SharedData& shared,
                                                         const plat::Handle<EnvironmentSubDistrict>& previous);
    // One record per distinct piece of every sub-district, in sub-district order.
    std::vector<EnvironmentChunkPrePoolable> GetPrepoolChunks() const;

    static void reflect(plat::TypeBuilder<EnvironmentDistrict>& t);
};

}  // namespace zarn::tubeway2
