/*
 * Holds the description of a legacy model as plain fields with read-only getters; it makes no
 * objects itself. SkinnedModelBaseEffect::CustomizeModelRig reads it from a template, turns the
 * mesh entries into renderers in list order, then applies the controller, the build effects and
 * the scale.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/rigs/rig_component.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/component.hpp"
#include "presentation/model/animation/skinned_renderer_component.hpp"

namespace plat {
class AnimatorOverrideController;
}

namespace zarn::gamecore {

class Effect;

// A legacy model description: the skinned meshes to make on its rig, the rig's tag, the
// animation overrides, the effects applied once the meshes exist and the rig's scale.
class SkinnedModelComponent : public plat::Component {
public:
    struct MeshEntry {
        // An entry whose mesh is null stops the build with an exception.
        plat::Handle<tubeway2::SkinnedRendererComponent> _skinnedMesh;
        // Qualified because the getter Materials() below hides the type of that name inside this
        // struct.
        gamecore::Materials _materials;
        std::string _name;  // of the created object
        bool _animatorIsParent = true;

        const tubeway2::SkinnedRendererComponent* SkinnedMesh() const { return _skinnedMesh.try_get(); }
        const gamecore::Materials& Materials() const { return _materials; }
        const std::string& Name() const { return _name; }
        bool AnimatorIsParent() const { return _animatorIsParent; }

        static void reflect(plat::TypeBuilder<MeshEntry>& t);
    };

    DataTag_Old _tag;
    // GetModelRigPrefab finds the rig by the tag in SkinnedModelData, not by this one.
    DataTag_Old _modelRigTag;
    // Optional: when null, the animator keeps the controller it has.
    std::shared_ptr<plat::AnimatorOverrideController> _animatorOverrideController;
    std::vector<MeshEntry> _meshEntries;
    std::vector<plat::Handle<Effect>> _buildEffects;
    // Set as an absolute local scale, not multiplied in, so the default puts the animator's
    // transform back to 1 on each axis.
    plat::Vec3 _rigScale{1.0f};

    const DataTag_Old& Tag() const { return _tag; }
    const DataTag_Old& ModelRigTag() const { return _modelRigTag; }
    const std::shared_ptr<plat::AnimatorOverrideController>& AnimationOverrideController() const {
        return _animatorOverrideController;
    }
    const std::vector<MeshEntry>& MeshEntries() const { return _meshEntries; }
    const std::vector<plat::Handle<Effect>>& BuildEffects() const { return _buildEffects; }
    const plat::Vec3& RigScale() const { return _rigScale; }

    static void reflect(plat::TypeBuilder<SkinnedModelComponent>& t);
};

using MeshEntry = SkinnedModelComponent::MeshEntry;

}  // namespace zarn::gamecore
