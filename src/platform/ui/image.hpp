/*
 * Adds a shared sprite and material to a graphic; both may be null, and setting either one
 * notifies nobody.
 */
#pragma once

#include <memory>

#include "platform/assets/builtin_assets.hpp"
#include "platform/ui/graphic.hpp"

namespace plat {

// A declaration is enough here, because a shared_ptr member does not need the complete type.
class Material;

// A sprite drawn over the rectangle, tinted by the colour.
class Image final : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const noexcept { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> sprite) noexcept { sprite_ = std::move(sprite); }
    const std::shared_ptr<Material>& material() const noexcept { return material_; }
    void set_material(std::shared_ptr<Material> material) noexcept { material_ = std::move(material); }

    static void reflect(TypeBuilder<Image>& t);

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Material> material_;
};

}  // namespace plat
