#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"

namespace plat {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace plat

namespace zarn::tubeway2 {

// A skinned mesh with the names of its bones, in the renderer's bone order, so that the
// renderer can be rebuilt on any rig whose bones carry the same names.
class SkinnedRendererComponent : public plat::Component {
public:
    std::shared_ptr<plat::Mesh> Mesh;
    std::vector<std::string> Bones;

    // Captures the renderer's shared mesh and its bones' names.
    void SetRenderer(const plat::SkinnedMeshRenderer& renderer);

    static void reflect(plat::TypeBuilder<SkinnedRendererComponent>& t);
};

}  // namespace zarn::tubeway2
