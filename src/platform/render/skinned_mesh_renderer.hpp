#pragma once

#include <memory>
#include <vector>

#include "platform/engine/object.hpp"
#include "platform/render/renderer.hpp"

namespace plat {

class Mesh;

// Draws a mesh bound to the transforms of a rig. Only the binding is kept: no skinning.
class SkinnedMeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> shared_mesh;
    std::vector<Handle<Transform>> bones;
    Handle<Transform> root_bone;
    bool update_when_offscreen = false;

    static void reflect(TypeBuilder<SkinnedMeshRenderer>& t);
};

}  // namespace plat
