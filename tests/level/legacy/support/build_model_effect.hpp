#pragma once

#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/rigs/skinned_model_base_effect.hpp"

namespace zarn::gamecore::testing {

// What a game would derive from SkinnedModelBaseEffect: finds the model's rig, makes it under
// the container's scene object, keeps it in the container's RigComponentData, builds the model
// on it and applies the post-build effects.
class BuildModelEffect final : public SkinnedModelBaseEffect {
public:
    DataTag_Old _modelTag;

    void Apply(DataContainer& data, float deltaTime) const override;

    static void reflect(plat::TypeBuilder<BuildModelEffect>& t);
};

}  // namespace zarn::gamecore::testing
