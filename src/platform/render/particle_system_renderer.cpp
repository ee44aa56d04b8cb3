/*
 * Offers the first entry of Renderer's material lists as a single material. Reading the shared one
 * makes no copy, while material() goes through materials(), which may create this renderer's
 * copies.
 */
#include "platform/render/particle_system_renderer.hpp"

#include <utility>
#include <vector>

#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"

namespace plat {

std::shared_ptr<Material> ParticleSystemRenderer::shared_material() const {
    const auto& shared = shared_materials();
    return shared.empty() ? nullptr : shared.front();
}

void ParticleSystemRenderer::set_shared_material(std::shared_ptr<Material> material) {
    std::vector<std::shared_ptr<Material>> list;
    // A null material gives an empty list, not a list with one null entry.
    if (material) list.push_back(std::move(material));
    set_shared_materials(std::move(list));
}

std::shared_ptr<Material> ParticleSystemRenderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front();
}

void ParticleSystemRenderer::reflect(TypeBuilder<ParticleSystemRenderer>&) {}

}  // namespace plat
