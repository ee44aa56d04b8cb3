/*
 * Registers the texture's width and height as its two fields.
 */
#include "platform/render/texture.hpp"

#include "platform/engine/type_registry.hpp"

namespace plat {

void Texture::reflect(TypeBuilder<Texture>& t) { t.field("width", &Texture::width).field("height", &Texture::height); }

}  // namespace plat
