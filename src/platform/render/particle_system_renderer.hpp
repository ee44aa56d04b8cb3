#pragma once

#include <memory>

#include "platform/render/renderer.hpp"

namespace plat {

// Draws the particles of the particle system on its object with one material. The shared
// material is the asset; material() is this renderer's own copy, made on first use, for
// per-instance values such as a height.
class ParticleSystemRenderer final : public Renderer {
public:
    // None when no material is set.
    std::shared_ptr<Material> shared_material() const;
    void set_shared_material(std::shared_ptr<Material> material);
    // None when no material is set.
    std::shared_ptr<Material> material();

    static void reflect(TypeBuilder<ParticleSystemRenderer>& t);
};

}  // namespace plat
