#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "level/legacy/data/data_tag_old.hpp"
#include "platform/engine/component.hpp"
#include "presentation/model/animation/rig_bones.hpp"

namespace plat {
class Animator;
class Material;
class SkinnedMeshRenderer;
}  // namespace plat

namespace zarn::tubeway2 {
class SkinnedRendererComponent;
class SmoothLayerWeightSetter;
}  // namespace zarn::tubeway2

namespace zarn::gamecore {

using Materials = std::vector<std::shared_ptr<plat::Material>>;

// At the root of a legacy rig: its animator, smooth layer weights and attach points, and the
// skinned renderers made on it, bound to its bones by name. The bone map is made once, when the
// component wakes; a name met twice there is an error, logged then and raised by every later
// renderer that needs the map.
class RigComponent : public plat::Component {
public:
    struct AttachPoint {
        DataTag_Old Tag;
        plat::Handle<plat::Transform> Transform;

        static void reflect(plat::TypeBuilder<AttachPoint>& t);
    };

    plat::Handle<plat::Animator> _animator;
    plat::Handle<tubeway2::SmoothLayerWeightSetter> _layerWeightSetter;
    std::vector<AttachPoint> _attachPoints;
    bool _hasBones = true;

    // Null when the rig names none (or it is gone).
    plat::Animator* Animator() const { return _animator.try_get(); }
    tubeway2::SmoothLayerWeightSetter* LayerWeightSetter() const { return _layerWeightSetter.try_get(); }

    // A renderer made as InstantiateNewRenderer does, recorded with its own material copies.
    void AddRenderer(const tubeway2::SkinnedRendererComponent& skinnedMesh, const Materials& materials,
                     const std::string& name, bool animatorIsParent);
    // A new object under the animator's object (animatorIsParent; the animator rebinds) or the
    // root, with a skinned renderer over the mesh and the rig's bones of its bone names. A bone
    // the rig lacks throws KeyNotFoundException; nothing is recorded.
    plat::SkinnedMeshRenderer& InstantiateNewRenderer(const tubeway2::SkinnedRendererComponent& skinnedMesh,
                                                      const Materials& materials, const std::string& name,
                                                      bool animatorIsParent);
    // A renderer object without a name under the root; not recorded.
    plat::SceneObject& InstantiateRenderer(const tubeway2::SkinnedRendererComponent& skinnedMesh,
                                           const Materials& materials);

    // IndexOutOfRangeException past the renderers added; MissingObjectException for one destroyed.
    plat::SkinnedMeshRenderer& GetRenderer(std::size_t index) const;
    // KeyNotFoundException for a renderer that AddRenderer did not make.
    const Materials& GetMaterial(const plat::SkinnedMeshRenderer& renderer) const;
    // Every added renderer's material copies, in the order they were added.
    const Materials& GetMaterials() const { return _allMaterials; }
    // The first attach point with the tag; null when none has it.
    plat::Transform* GetAttachPoint(const DataTag_Old& tag) const;

    const tubeway2::RigBones::BoneMap& RigMap() const { return _rigMap; }
    std::size_t RendererCount() const { return _rendererInstances.size(); }

    static void reflect(plat::TypeBuilder<RigComponent>& t);

protected:
    void awake() override;
    // Attach points moved onto other objects go with the rig.
    void on_destroy() override;

private:
    const tubeway2::RigBones::BoneMap& Bones() const;

    std::vector<plat::Handle<plat::SkinnedMeshRenderer>> _rendererInstances;
    std::unordered_map<plat::InstanceId, Materials> _materials;  // by renderer
    Materials _allMaterials;
    tubeway2::RigBones::BoneMap _rigMap;
    std::string _rigMapError;
};

}  // namespace zarn::gamecore
