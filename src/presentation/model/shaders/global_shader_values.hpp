#pragma once

#include <memory>

#include "platform/base/color.hpp"
#include "platform/base/math_types.hpp"

namespace plat {
class Light;
class Material;
class Texture;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// One set of the values the world's shaders read globally, with the directional light and the
// sky material that belong to the same look.
struct GlobalShaderValues {
    plat::Color FogInnerColor{0.0f, 0.0f, 0.0f, 0.0f};
    plat::Color FogOuterColor{0.0f, 0.0f, 0.0f, 0.0f};
    plat::Color SkyColor{0.0f, 0.0f, 0.0f, 0.0f};
    plat::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    plat::Color CharShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    plat::Color BounceColor{0.0f, 0.0f, 0.0f, 0.0f};
    float FogIntensity = 0.0f;
    float DarkenIntensity = 1.0f;
    float MenuLightIntensity = 0.0f;
    float SaturationIntensity = 0.0f;
    float NightIntensity = 0.0f;
    float BendIntensity = 1.0f;
    std::shared_ptr<plat::Texture> ReflectionTexture;
    float SkyGradientScale = 0.0f;
    float SkyGradientOffset1 = 0.0f;
    float SkyGradientOffset2 = 0.0f;
    float SkyGradientSpherify = 0.0f;
    plat::Vec3 LightDirection{0.0f};
    float LightIntensity = 0.0f;
    plat::Color LightColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<plat::Material> SkyBoxMaterial;

    // Writes every value: the globals, the light's direction, intensity and colour, and the
    // scene's sky material. A texture or material of none is written as none.
    void UpdateShaderProperties(plat::Light& light) const;

    static void reflect(plat::TypeBuilder<GlobalShaderValues>& t);
};

}  // namespace zarn::tubeway2
