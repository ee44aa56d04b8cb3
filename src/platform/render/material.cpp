/*
 * Stores a material's named numbers and textures in two separate maps, so one name can be in both.
 * The getters answer a missing name with 0 or null, and has_float and has_texture tell that from a
 * stored 0 or null.
 */
#include "platform/render/material.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/texture.hpp"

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

void Material::set_texture(std::string_view name, std::shared_ptr<Texture> texture) {
    const auto it = textures_.find(name);
    // A null texture is stored like any other and does not remove the name.
    if (it != textures_.end()) it->second = std::move(texture);
    else textures_.emplace(std::string(name), std::move(texture));
}

std::shared_ptr<Texture> Material::get_texture(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::has_texture(std::string_view name) const { return textures_.find(name) != textures_.end(); }

// The copy has its own maps, so setting a value on it leaves the original alone, but both point to
// the same Texture objects. Members are copied one by one, so a new one must be added here too.
std::shared_ptr<Material> Material::instantiate() const {
    auto copy = std::make_shared<Material>();
    copy->set_name(name() + " (Instance)");
    copy->shader = shader;
    copy->color = color;
    copy->floats_ = floats_;
    copy->textures_ = textures_;
    return copy;
}

void Material::reflect(TypeBuilder<Material>& t) {
    t.field("shader", &Material::shader)
        .field("color", &Material::color)
        .field("floats", &Material::floats_)
        .field("textures", &Material::textures_);
}

}  // namespace plat
