#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/engine/component.hpp"
#include "presentation/model/animation/single_layer.hpp"
#include "presentation/model/animation/skinned_renderer_component.hpp"

namespace plat {
class Material;
}

namespace zarn::tubeway2 {

// The authored meshes of a character model and the scale given to its rig.
class SkinnedModelComponent : public plat::Component {
public:
    struct MeshEntry {
        plat::Handle<SkinnedRendererComponent> _skinnedMesh;
        std::vector<std::shared_ptr<plat::Material>> _materials;      // in runs
        std::vector<std::shared_ptr<plat::Material>> _materialsMenu;  // menu previews; empty: _materials
        std::string _name;                                            // of the created renderer object
        bool _animatorIsParent = true;  // under the animator's object (and rebind it), else the rig's root
        SingleLayer _layer;             // 0 leaves the renderer object's layer as it is

        const SkinnedRendererComponent* SkinnedMesh() const { return _skinnedMesh.try_get(); }
        const std::vector<std::shared_ptr<plat::Material>>& Materials() const { return _materials; }
        const std::vector<std::shared_ptr<plat::Material>>& MaterialsMenu() const { return _materialsMenu; }
        const std::string& Name() const { return _name; }
        bool AnimatorIsParent() const { return _animatorIsParent; }
        const SingleLayer& Layer() const { return _layer; }

        static void reflect(plat::TypeBuilder<MeshEntry>& t);
    };

    std::vector<MeshEntry> _meshEntries;
    plat::Vec3 _rigScale{1.0f};

    const std::vector<MeshEntry>& MeshEntries() const { return _meshEntries; }
    const plat::Vec3& RigScale() const { return _rigScale; }

    static void reflect(plat::TypeBuilder<SkinnedModelComponent>& t);
};

// One mesh of a skinned model.
using MeshEntry = SkinnedModelComponent::MeshEntry;

}  // namespace zarn::tubeway2
