#pragma once

#include <cstdint>
#include <vector>

#include "level/model/sections/base_section_of.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

class LevelChunkData;

// The root of a level design: its sections, of which the generation asks one per request.
class LevelScheduler : public plat::Component {
public:
    std::vector<plat::Handle<BaseSectionOf<LevelChunkData>>> _sections;
    // Key of the scheduler's candidate list in the per-run tables.
    std::int32_t _id = 0;

    // Every section's per-frame update, in order.
    void UpdateSections(LevelGenerationComponent& level, SharedData& shared);
    // One of the sections whose conditions all hold, drawn by weight (no draw for a single
    // one); null when none holds. Every section is evaluated.
    BaseSectionOf<LevelChunkData>* GetSection(LevelGenerationComponent& level, SharedData& shared);
    void GetAllChunks(std::vector<plat::Handle<LevelChunkData>>& chunks);

    static void reflect(plat::TypeBuilder<LevelScheduler>& t);
};

}  // namespace zarn::tubeway2
