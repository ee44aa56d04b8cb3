/*
 * Extends the sequential section with a finish line: GetChunks sets it on the first request, and
 * UpdateSection clears it and applies the effects once the player is beyond it.
 */
#include "level/sections/endable_sequential_section.hpp"

#include "level/model/level_generation_component.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool EndableSequentialSection::IsRunning() const { return !plat::approximately(_finishZ, NotRunning); }

void EndableSequentialSection::GetChunks(LevelGenerationComponent& level,
                                         std::vector<plat::Handle<LevelChunkData>>& chunks) {
    SequentialSection::GetChunks(level, chunks);
    if (IsRunning()) return;
    // Every chunk of the list counts, also one the generation skips as a repeat.
    _finishZ = level.LastSpawnedZ;
    for (const plat::Handle<LevelChunkData>& chunk : _chunkList)
        if (const LevelChunkData* template_ = chunk.try_get()) _finishZ += template_->EndAnchorPosition().z;
}

void EndableSequentialSection::UpdateSection(LevelGenerationComponent& level, SharedData& shared) {
    // While idle, _finishZ is the largest float, so this one test also covers the section not
    // running. Reaching the finish exactly is not enough.
    if (!(_finishZ < level.CurrentZ)) return;
    // Reset before the effects run, so they find the section idle and fire once per run.
    _finishZ = NotRunning;
    Effect::ApplyAll(_ranThroughEffects, level, shared);
}

void EndableSequentialSection::reflect(plat::TypeBuilder<EndableSequentialSection>& t) {
    t.field("_finishZ", &EndableSequentialSection::_finishZ)
        .field("_ranThroughEffects", &EndableSequentialSection::_ranThroughEffects);
}

}  // namespace zarn::tubeway2
