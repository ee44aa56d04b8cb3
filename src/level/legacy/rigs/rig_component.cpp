/*
 * Collects the bones below a rig's root once on waking, then makes skinned renderers against that
 * map and keeps records of the ones added. AddRenderer files each renderer by instance id, in a
 * flat material list and in an indexed list, and the lookups read those records. Until awake has
 * run the map is empty and carries no error, so it has to come before the first renderer.
 */
#include "level/legacy/rigs/rig_component.hpp"

#include "platform/anim/animator.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/render/material.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace zarn::gamecore {

void RigComponent::awake() {
    // A rig flagged as boneless keeps an empty map and no stored error, so Bones() returns the
    // empty map instead of throwing.
    if (!_hasBones) return;
    try {
        _rigMap = tubeway2::RigBones::Collect(transform());
    } catch (const plat::ArgumentException& e) {
        // The text is kept because the exception itself is gone by the time Bones() has to raise
        // the same error again.
        _rigMap.clear();
        _rigMapError = e.what();
        throw;
    }
}

void RigComponent::on_destroy() {
    for (const AttachPoint& point : _attachPoints) {
        plat::Transform* t = point.Transform.try_get();
        // A direct child of the root is left alone here. An attach point with another parent, even
        // one deeper in this rig, has its whole object destroyed, unless that is already pending.
        if (!t || t->parent() == &transform()) continue;
        if (!t->owner().is_destroy_pending()) t->owner().destroy();
    }
}

const tubeway2::RigBones::BoneMap& RigComponent::Bones() const {
    if (!_rigMapError.empty()) throw plat::ArgumentException(_rigMapError);
    return _rigMap;
}

plat::SkinnedMeshRenderer& RigComponent::InstantiateNewRenderer(const tubeway2::SkinnedRendererComponent& skinnedMesh,
                                                                const Materials& materials, const std::string& name,
                                                                bool animatorIsParent) {
    return tubeway2::RigBones::InstantiateNewRenderer(transform(), Animator(), Bones(), skinnedMesh, materials, name,
                                                      animatorIsParent);
}

void RigComponent::AddRenderer(const tubeway2::SkinnedRendererComponent& skinnedMesh, const Materials& materials,
                               const std::string& name, bool animatorIsParent) {
    plat::SkinnedMeshRenderer& renderer = InstantiateNewRenderer(skinnedMesh, materials, name, animatorIsParent);
    // The renderer's own list is recorded, not the argument, so GetMaterial returns what this
    // renderer really uses.
    const Materials& own = renderer.materials();
    _materials[renderer.instance_id()] = own;
    _allMaterials.insert(_allMaterials.end(), own.begin(), own.end());
    // The position here is the index GetRenderer takes. Nothing in these methods removes an entry,
    // so indices stay stable after a renderer is destroyed.
    _rendererInstances.emplace_back(renderer);
}

plat::SceneObject& RigComponent::InstantiateRenderer(const tubeway2::SkinnedRendererComponent& skinnedMesh,
                                                     const Materials& materials) {
    return InstantiateNewRenderer(skinnedMesh, materials, std::string(), false).owner();
}

plat::SkinnedMeshRenderer& RigComponent::GetRenderer(std::size_t index) const {
    // With three renderers, indices 0 to 2 pass and 3 throws.
    if (index >= _rendererInstances.size())
        throw plat::IndexOutOfRangeException(plat::format("The rig '{0}' has {1} renderers, not one at {2}",
                                                          owner().name(), _rendererInstances.size(), index));
    return _rendererInstances[index].get();
}

const Materials& RigComponent::GetMaterial(const plat::SkinnedMeshRenderer& renderer) const {
    const auto found = _materials.find(renderer.instance_id());
    if (found == _materials.end())
        throw plat::KeyNotFoundException(
            plat::format("The renderer '{0}' was not added to the rig '{1}'", renderer.owner().name(), owner().name()));
    return found->second;
}

plat::Transform* RigComponent::GetAttachPoint(const DataTag_Old& tag) const {
    // The first match decides: if its transform is gone the result is null, even when a later
    // entry has the same tag.
    for (const AttachPoint& point : _attachPoints)
        if (point.Tag == tag) return point.Transform.try_get();
    return nullptr;
}

}  // namespace zarn::gamecore
