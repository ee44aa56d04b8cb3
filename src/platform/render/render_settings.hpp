#pragma once

#include <memory>

namespace plat {

class Material;

// The scene's render settings that shaders read: the material the sky is drawn with.
struct RenderSettings {
    std::shared_ptr<Material> sky_material;
};

}  // namespace plat
