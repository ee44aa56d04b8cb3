/*
 * Decides at spawn time whether a scenery subtree appears, by comparing the skip flags with the
 * environment flags of the level chunk placed last. That chunk must therefore be recorded before
 * its scenery spawns, or the answer would rest on the chunk before it.
 */
#include "level/model/environment/environment_chunk_flags_toggle_data.hpp"

#include "level/model/chunks/last_spawned_chunk.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void EnvironmentChunkFlagsToggleData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                                            LevelGenerationComponent& levelGenerationComponent) {
    if (!Evaluate(levelGenerationComponent)) {
        Hide();
        return;
    }
    Show();
    // This walk warns about a missing child, which the base Spawn would skip in silence.
    for (const plat::Handle<BaseLevelData>& child : _children) {
        if (BaseLevelData* node = child.try_get()) node->Spawn(offset, levelGenerationData, levelGenerationComponent);
        else WarnMissingChild();
    }
}

bool EnvironmentChunkFlagsToggleData::Evaluate(const LevelGenerationComponent& levelGenerationComponent) const {
    return !Overlap(_skipEnvironmentFlags, LastSpawnedChunk::EnvironmentFlags(levelGenerationComponent));
}

void EnvironmentChunkFlagsToggleData::reflect(plat::TypeBuilder<EnvironmentChunkFlagsToggleData>& t) {
    t.field("_skipEnvironmentFlags", &EnvironmentChunkFlagsToggleData::_skipEnvironmentFlags);
}

}  // namespace zarn::tubeway2
