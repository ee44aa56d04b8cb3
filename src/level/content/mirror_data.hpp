#pragma once

#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Mirrors itself on x with a probability, then spawns its subtree.
class MirrorData final : public BaseLevelData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

    static plat::Vec3 GetScale(bool mirror) { return mirror ? plat::Vec3(-1.0f, 1.0f, 1.0f) : plat::Vec3(1.0f); }

    float _probability = 0.5f;
    bool _mirrorPreview = false;  // authoring only

    static void reflect(plat::TypeBuilder<MirrorData>& t);
};

}  // namespace zarn::tubeway2
