/*
 * Chooses a sub-district by gathering those whose conditions hold at the moment and drawing one by
 * weight, then draws again while the result repeats the previous one. The candidate list is kept
 * in the generation component under the district's id, so it belongs to that generation and not to
 * the district. A separate path gathers the scenery pieces of the sub-districts for pooling.
 */
#include "level/model/environment/environment_district.hpp"

#include <algorithm>
#include <memory>

#include "core/log/logs.hpp"
#include "level/model/generation_requirements.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/weighted/weighted_entry.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

std::pair<plat::Handle<EnvironmentSubDistrict>, std::int32_t> EnvironmentDistrict::GetSubDistrict(
    LevelGenerationComponent& level, const SharedData& shared) {
    using Entry = WeightedEntry<plat::Handle<EnvironmentSubDistrict>>;
    // Held by reference, so the list made on first use stays in the component for later calls.
    // Districts with an equal _id would share it.
    auto& candidates = level.LevelGenerationDBs.EnvironmentSubdistrictDB[_id];
    if (!candidates)
        candidates = std::make_unique<WeightedLoopedList<plat::Handle<EnvironmentSubDistrict>>>(
            GenerationRandomizerFor(level, *this), 4);
    candidates->Clear();
    for (const plat::Handle<EnvironmentSubDistrict>& entry : _subDistricts) {
        EnvironmentSubDistrict& sub = entry.get();
        if (sub.Evaluate(level, shared)) candidates->Add(std::make_shared<Entry>(sub.Weight(), entry));
    }
    // Braces evaluate from left to right, so the draw happens before the count is read.
    return {candidates->Next(), candidates->Count()};
}

plat::Handle<EnvironmentSubDistrict> EnvironmentDistrict::PickSubDistrict(
    LevelGenerationComponent& level, const SharedData& shared, const plat::Handle<EnvironmentSubDistrict>& previous) {
    auto [sub, candidates] = GetSubDistrict(level, shared);
    // Another draw can only help with two or more candidates, so a lone one may repeat. If the
    // limit were 3, there would be the first draw and three more, and then the warning.
    for (std::int32_t repicks = 0; sub && sub == previous && candidates >= 2; ++repicks) {
        if (repicks == MaxSubDistrictRepicks) {
            common::Logs::LevelGeneration().Warning(
                plat::format("District {0} gave sub-district {1} again after {2} re-picks; it is used twice in a row",
                             owner().name(), sub->owner().name(), MaxSubDistrictRepicks));
            break;
        }
        // The conditions are evaluated again too, so the count stays in step with the new draw.
        std::tie(sub, candidates) = GetSubDistrict(level, shared);
    }
    return sub;
}

std::vector<EnvironmentChunkPrePoolable> EnvironmentDistrict::GetPrepoolChunks() const {
    std::vector<EnvironmentChunkPrePoolable> out;
    std::vector<plat::Handle<EnvironmentChunkData>> pieces;
    for (const plat::Handle<EnvironmentSubDistrict>& sub : _subDistricts) {
        pieces.clear();
        sub->GetAllChunks(pieces);
        for (const plat::Handle<EnvironmentChunkData>& piece : pieces) {
            // A piece used by two sub-districts is listed once, at the place where it first
            // appears.
            const bool listed = std::any_of(out.begin(), out.end(), [&](const EnvironmentChunkPrePoolable& p) {
                return p._levelChunkData == piece;
            });
            if (!listed) out.push_back(EnvironmentChunkPrePoolable(piece));
        }
    }
    return out;
}

void EnvironmentDistrict::reflect(plat::TypeBuilder<EnvironmentDistrict>& t) {
    t.field("_subDistricts", &EnvironmentDistrict::_subDistricts)
        .field("Name", &EnvironmentDistrict::Name)
        .field("_id", &EnvironmentDistrict::_id);
}

}  // namespace zarn::tubeway2
