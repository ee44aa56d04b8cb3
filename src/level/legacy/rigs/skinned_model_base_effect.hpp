#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace zarn::gamecore {

class RigComponent;
class RigDataMapping;
class SkinnedModelDataMapping;

// The building steps of a legacy character over its model and rig mappings, for effects derived
// from it; the library has none. Loads are made for the container and complete in later frames:
// the container must outlive them (an actor's does).
class SkinnedModelBaseEffect : public Effect {
public:
    SkinnedModelDataMapping* _skinnedModelMapping = nullptr;
    RigDataMapping* _rigMapping = nullptr;
    DataTag_Old _defaultAnimatorControllerDataTag;
    std::vector<plat::Handle<Effect>> _postBuildEffects;

    const std::vector<plat::Handle<Effect>>& Effects() const { return _postBuildEffects; }

    // The model's rig template, found through the model's rig tag; the model load is given back,
    // the rig load stays held by the container. The callback gets null for a rig template
    // without a RigComponent at its root.
    void GetModelRigPrefab(std::int32_t modelTagId, DataContainer& data,
                           std::function<void(RigComponent*)> onRig) const;
    // The model's meshes on the rig, its override controller (or the rig's own) recorded in the
    // container's CachedAnimatorControllerData under _defaultAnimatorControllerDataTag, its build
    // effects and its rig scale; then onBuilt. The model load stays held.
    void CustomizeModelRig(RigComponent& rig, DataContainer& data, std::int32_t modelTagId,
                           std::function<void()> onBuilt) const;
    // The rig scale of the model again; the model load is given back.
    void ScaleModelRig(RigComponent& rig, DataContainer& data, const DataTag_Old& modelTag) const;
    void PostBuildEffects(DataContainer& data) const;

    static void reflect(plat::TypeBuilder<SkinnedModelBaseEffect>& t);

protected:
    // An error naming the effect when a mapping is not set.
    SkinnedModelDataMapping& ModelMapping() const;
    RigDataMapping& RigMapping() const;
};

}  // namespace zarn::gamecore
