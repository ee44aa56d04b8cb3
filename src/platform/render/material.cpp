#include "platform/render/material.hpp"

#include "platform/engine/type_registry.hpp"

namespace plat {

void Material::set_float(std::string_view name, float value) {
    const auto it = floats_.find(name);
    if (it != floats_.end()) it->second = value;
    else floats_.emplace(std::string(name), value);
}

float Material::get_float(std::string_view name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::has_float(std::string_view name) const { return floats_.find(name) != floats_.end(); }

std::shared_ptr<Material> Material::instantiate() const {
    auto copy = std::make_shared<Material>();
    copy->set_name(name() + " (Instance)");
    copy->color = color;
    copy->floats_ = floats_;
    return copy;
}

void Material::reflect(TypeBuilder<Material>& t) {
    t.field("color", &Material::color).field("floats", &Material::floats_);
}

}  // namespace plat
