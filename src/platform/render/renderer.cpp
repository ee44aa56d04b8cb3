/*
 * Lists the renderer with the render module while it is enabled and manages its two material
 * lists. The instanced_ flag tells whether instances_ is current; setting shared materials resets
 * it and materials() rebuilds the copies on demand.
 */
#include "platform/render/renderer.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"
#include "platform/render/render_module.hpp"

namespace plat {

Renderer::~Renderer() {
    if (module_) module_->remove(*this);
}

void Renderer::on_enable() {
    if (Engine* e = engine()) {
        module_ = &RenderModule::of(*e);
        module_->add(*this);
    }
}

void Renderer::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

void Renderer::set_shared_materials(std::vector<std::shared_ptr<Material>> materials) {
    shared_ = std::move(materials);
    instances_.clear();
    instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!instanced_) {
        instances_.clear();
        // A null slot stays null, so the copies keep the indices of the shared list.
        for (const auto& m : shared_) instances_.push_back(m ? m->instantiate() : nullptr);
        instanced_ = true;
    }
    return instances_;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> materials) {
    // Copied before the move below empties the parameter; both lists then point to the same
    // material objects.
    shared_ = materials;
    instances_ = std::move(materials);
    instanced_ = true;
}

void Renderer::reflect(TypeBuilder<Renderer>& t) { t.field("materials", &Renderer::shared_); }

}  // namespace plat
