/*
 * Draws once per spawn to decide whether the node is mirrored, sets its scale, then spawns the
 * subtree.
 */
#include "level/content/mirror_data.hpp"

#include "level/content/generation_randomizer.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void MirrorData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                       LevelGenerationComponent& levelGenerationComponent) {
    const float r = GenerationRandomizer(levelGenerationComponent, *this).Range(0.0f, 1.0f);
    // Set on both outcomes, so a node mirrored by an earlier spawn is turned back. With 0.5, a
    // draw of 0.3 mirrors and 0.7 does not.
    transform().set_local_scale(GetScale(r < _probability));
    BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
}

void MirrorData::reflect(plat::TypeBuilder<MirrorData>& t) {
    t.field("_probability", &MirrorData::_probability).field("_mirrorPreview", &MirrorData::_mirrorPreview);
}

}  // namespace zarn::tubeway2
