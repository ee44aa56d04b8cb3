#pragma once

#include "platform/engine/asset.hpp"
#include "platform/render/shader_globals.hpp"
#include "presentation/model/shaders/global_shader_values.hpp"

namespace zarn::tubeway2 {

// An authored set of global shader values, and the global properties they are written to.
class GlobalShaderConfig : public plat::Asset {
public:
    using PropertyId = plat::ShaderGlobals::PropertyId;

    GlobalShaderValues Values;

    static inline const PropertyId CustomReflectionProperty = plat::ShaderGlobals::property_to_id("_CustomReflection");
    static inline const PropertyId FogDeepColorProperty = plat::ShaderGlobals::property_to_id("FogDeepColor");
    static inline const PropertyId FogColorProperty = plat::ShaderGlobals::property_to_id("FogColor");
    static inline const PropertyId DarkenProperty = plat::ShaderGlobals::property_to_id("Darken");
    static inline const PropertyId MenuLightProperty = plat::ShaderGlobals::property_to_id("MenuLight");
    static inline const PropertyId SkyColorProperty = plat::ShaderGlobals::property_to_id("_SkyColor");
    static inline const PropertyId GlobalShadowColorProperty = plat::ShaderGlobals::property_to_id("GlobalShadowColor");
    static inline const PropertyId CharShadowColorProperty = plat::ShaderGlobals::property_to_id("CharShadowColor");
    static inline const PropertyId BounceLightColorProperty = plat::ShaderGlobals::property_to_id("BounceLightColor");
    static inline const PropertyId FogIntensityProperty = plat::ShaderGlobals::property_to_id("_FogIntensity");
    static inline const PropertyId NightIntensityProperty = plat::ShaderGlobals::property_to_id("_NightIntensity");
    static inline const PropertyId BendIntensityProperty = plat::ShaderGlobals::property_to_id("_BendIntensity");
    static inline const PropertyId SaturationProperty = plat::ShaderGlobals::property_to_id("_Saturation");
    static inline const PropertyId SkyGradientScaleProperty = plat::ShaderGlobals::property_to_id("_SkyGradientScale");
    static inline const PropertyId SkyGradientOffset1Property =
        plat::ShaderGlobals::property_to_id("_SkyGradientOffset1");
    static inline const PropertyId SkyGradientOffset2Property =
        plat::ShaderGlobals::property_to_id("_SkyGradientOffset2");
    static inline const PropertyId SkyGradientSpherifyProperty =
        plat::ShaderGlobals::property_to_id("_SkyGradientSpherify");

    // One step of a blend from the old set to the new at t (clamped to [0, 1]): every colour
    // and float between the two, and the light's direction (component-wise), intensity and
    // colour. "MenuLight" and the sky material are left as they are; the reflection texture
    // switches to the new set's only at t <= 0, which is where every blend starts.
    static void BlendGlobalShaderValues(plat::Light& light, const GlobalShaderValues& oldValues,
                                        const GlobalShaderValues& newValues, float t);

    static void reflect(plat::TypeBuilder<GlobalShaderConfig>& t);
};

}  // namespace zarn::tubeway2
