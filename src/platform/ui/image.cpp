/*
 * Registers an image's sprite and material as reflected fields, next to the full Material type.
 */
#include "platform/ui/image.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"

namespace plat {

void Image::reflect(TypeBuilder<Image>& t) { t.field("sprite", &Image::sprite_).field("material", &Image::material_); }

}  // namespace plat
