#pragma once

#include <string>

#include "platform/base/bounds.hpp"
#include "platform/engine/asset.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// A mesh as data: its local bounds, its number of sub-meshes, and the primitive a front-end
// draws for it ("Box", "Sphere", "Capsule", ...). No vertices.
class Mesh final : public Asset {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    int sub_mesh_count = 1;
    std::string primitive = "Box";

    Bounds bounds() const { return Bounds(center, size); }

    static void reflect(TypeBuilder<Mesh>& t);
};

}  // namespace plat
