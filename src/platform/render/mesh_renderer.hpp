#pragma once

#include <memory>

#include "platform/render/renderer.hpp"

namespace plat {

class Mesh;

// Draws a mesh with the object's transform.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    static void reflect(TypeBuilder<MeshRenderer>& t);
};

}  // namespace plat
