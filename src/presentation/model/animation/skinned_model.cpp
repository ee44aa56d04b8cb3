/*
 * SetRenderer reduces a live renderer to its mesh and a list of bone names, which no longer
 * depends on the rig it came from. The reflect functions register the fields of the model's types
 * with the type builder under their names.
 */
#include "presentation/model/animation/single_layer.hpp"
#include "presentation/model/animation/skinned_model_component.hpp"
#include "presentation/model/animation/skinned_renderer_component.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace zarn::tubeway2 {

void SingleLayer::reflect(plat::TypeBuilder<SingleLayer>& t) { t.field("_layerIndex", &SingleLayer::_layerIndex); }

void SkinnedRendererComponent::SetRenderer(const plat::SkinnedMeshRenderer& renderer) {
    Mesh = renderer.shared_mesh;
    // Clearing first lets a component be captured again without keeping the earlier names.
    Bones.clear();
    for (const plat::Handle<plat::Transform>& bone : renderer.bones) {
        const plat::Transform* t = bone.try_get();
        // An empty handle still adds an entry, so later bones keep their index: bones A, none, C
        // give "A", "", "C".
        Bones.push_back(t ? t->owner().name() : std::string());
    }
}

void SkinnedRendererComponent::reflect(plat::TypeBuilder<SkinnedRendererComponent>& t) {
    t.field("Mesh", &SkinnedRendererComponent::Mesh).field("Bones", &SkinnedRendererComponent::Bones);
}

// _layer is a struct with a reflect function of its own, which registers the index inside it.
void SkinnedModelComponent::MeshEntry::reflect(plat::TypeBuilder<MeshEntry>& t) {
    t.field("_skinnedMesh", &MeshEntry::_skinnedMesh)
        .field("_materials", &MeshEntry::_materials)
        .field("_materialsMenu", &MeshEntry::_materialsMenu)
        .field("_name", &MeshEntry::_name)
        .field("_animatorIsParent", &MeshEntry::_animatorIsParent)
        .field("_layer", &MeshEntry::_layer);
}

void SkinnedModelComponent::reflect(plat::TypeBuilder<SkinnedModelComponent>& t) {
    t.field("_meshEntries", &SkinnedModelComponent::_meshEntries).field("_rigScale", &SkinnedModelComponent::_rigScale);
}

}  // namespace zarn::tubeway2
