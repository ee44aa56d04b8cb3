/*
 * Carries a set of look values to the renderer, either whole or as a mix of two sets. Both ways
 * write the shader globals of the engine the light belongs to, and then the light itself.
 * UpdateShaderProperties applies one set completely, while BlendGlobalShaderValues is given a
 * progress value and writes the state for that moment, keeping nothing between calls. The property
 * ids come from GlobalShaderConfig, so both ways address the same globals.
 */
#include "presentation/model/shaders/global_shader_values.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/texture.hpp"
#include "presentation/model/configs/global_shader_config.hpp"

namespace zarn::tubeway2 {

namespace {

// Finds the renderer through the light, so the globals written belong to the same engine as the
// light; a light without an engine uses the current one.
plat::RenderModule& RenderOf(const plat::Light& light) {
    plat::Engine* engine = light.engine();
    return plat::RenderModule::of(engine ? *engine : plat::Engine::current());
}

// Mixes alpha like the other channels and does not clamp t itself; the blend below passes a value
// already held to 0 to 1.
plat::Color Lerp(const plat::Color& a, const plat::Color& b, float t) {
    return {plat::lerp(a.r, b.r, t), plat::lerp(a.g, b.g, t), plat::lerp(a.b, b.b, t), plat::lerp(a.a, b.a, t)};
}

}  // namespace

// Nothing is compared with the current state: every call overwrites all of it, including whatever
// an earlier blend left behind. The set itself is not changed.
void GlobalShaderValues::UpdateShaderProperties(plat::Light& light) const {
    using C = GlobalShaderConfig;
    plat::RenderModule& render = RenderOf(light);
    plat::ShaderGlobals& globals = render.shader_globals();
    globals.set_texture(C::CustomReflectionProperty, ReflectionTexture);
    globals.set_color(C::FogDeepColorProperty, FogInnerColor);
    globals.set_color(C::FogColorProperty, FogOuterColor);
    globals.set_color(C::SkyColorProperty, SkyColor);
    globals.set_color(C::GlobalShadowColorProperty, ShadowColor);
    globals.set_color(C::CharShadowColorProperty, CharShadowColor);
    globals.set_color(C::BounceLightColorProperty, BounceColor);
    globals.set_float(C::FogIntensityProperty, FogIntensity);
    globals.set_float(C::DarkenProperty, DarkenIntensity);
    globals.set_float(C::MenuLightProperty, MenuLightIntensity);
    globals.set_float(C::NightIntensityProperty, NightIntensity);
    globals.set_float(C::BendIntensityProperty, BendIntensity);
    globals.set_float(C::SaturationProperty, SaturationIntensity);
    globals.set_float(C::SkyGradientScaleProperty, SkyGradientScale);
    globals.set_float(C::SkyGradientOffset1Property, SkyGradientOffset1);
    globals.set_float(C::SkyGradientOffset2Property, SkyGradientOffset2);
    globals.set_float(C::SkyGradientSpherifyProperty, SkyGradientSpherify);
    light.set_forward(LightDirection);
    light.intensity = LightIntensity;
    light.color = LightColor;
    // The sky material is a render setting and not a shader global, so it goes through the render
    // module. The blend does not touch it.
    render.render_settings().sky_material = SkyBoxMaterial;
}

// Old and new values are passed on every call, so the result depends only on the arguments and not
// on the previous step. With a fog intensity of 0.2 in the old set and 0.6 in the new one, t =
// 0.25 writes 0.3. The menu light value and the sky material are not written here and keep what
// they had.
void GlobalShaderConfig::BlendGlobalShaderValues(plat::Light& light, const GlobalShaderValues& oldValues,
                                                 const GlobalShaderValues& newValues, float t) {
    using C = GlobalShaderConfig;
    plat::ShaderGlobals& globals = RenderOf(light).shader_globals();
    // A texture is not mixed but replaced whole, and only by a call with t at or below 0. A run of
    // calls that begins at 0.1 leaves the earlier texture in place. At t = 0 the new texture is
    // therefore set while the colours and numbers are still the old ones.
    if (t <= 0.0f) globals.set_texture(C::CustomReflectionProperty, newValues.ReflectionTexture);
    // The clamp keeps an overshooting t from running past the new set: 1.5 gives 1, and -0.2 gives
    // 0.
    const float k = plat::clamp01(t);
    // Taking the field as a member pointer makes both sets read the same field, so a call cannot
    // mix two different ones.
    auto color = [&](PropertyId id, plat::Color GlobalShaderValues::*field) {
        globals.set_color(id, Lerp(oldValues.*field, newValues.*field, k));
    };
    auto number = [&](PropertyId id, float GlobalShaderValues::*field) {
        globals.set_float(id, plat::lerp(oldValues.*field, newValues.*field, k));
    };
    color(C::FogDeepColorProperty, &GlobalShaderValues::FogInnerColor);
    color(C::FogColorProperty, &GlobalShaderValues::FogOuterColor);
    color(C::SkyColorProperty, &GlobalShaderValues::SkyColor);
    color(C::GlobalShadowColorProperty, &GlobalShaderValues::ShadowColor);
    color(C::CharShadowColorProperty, &GlobalShaderValues::CharShadowColor);
    color(C::BounceLightColorProperty, &GlobalShaderValues::BounceColor);
    number(C::FogIntensityProperty, &GlobalShaderValues::FogIntensity);
    number(C::DarkenProperty, &GlobalShaderValues::DarkenIntensity);
    number(C::NightIntensityProperty, &GlobalShaderValues::NightIntensity);
    number(C::BendIntensityProperty, &GlobalShaderValues::BendIntensity);
    number(C::SaturationProperty, &GlobalShaderValues::SaturationIntensity);
    number(C::SkyGradientScaleProperty, &GlobalShaderValues::SkyGradientScale);
    number(C::SkyGradientOffset1Property, &GlobalShaderValues::SkyGradientOffset1);
    number(C::SkyGradientOffset2Property, &GlobalShaderValues::SkyGradientOffset2);
    number(C::SkyGradientSpherifyProperty, &GlobalShaderValues::SkyGradientSpherify);
    // The light follows the same clamped progress as the globals, so both reach the new set in the
    // same call.
    light.set_forward(plat::lerp(oldValues.LightDirection, newValues.LightDirection, k));
    light.intensity = plat::lerp(oldValues.LightIntensity, newValues.LightIntensity, k);
    light.color = Lerp(oldValues.LightColor, newValues.LightColor, k);
}

// The text names equal the member names; a member added to the struct needs an entry here to be
// exposed, and its own line in the functions above to take effect.
void GlobalShaderValues::reflect(plat::TypeBuilder<GlobalShaderValues>& t) {
    t.field("FogInnerColor", &GlobalShaderValues::FogInnerColor)
        .field("FogOuterColor", &GlobalShaderValues::FogOuterColor)
        .field("SkyColor", &GlobalShaderValues::SkyColor)
        .field("ShadowColor", &GlobalShaderValues::ShadowColor)
        .field("CharShadowColor", &GlobalShaderValues::CharShadowColor)
        .field("BounceColor", &GlobalShaderValues::BounceColor)
        .field("FogIntensity", &GlobalShaderValues::FogIntensity)
        .field("DarkenIntensity", &GlobalShaderValues::DarkenIntensity)
        .field("MenuLightIntensity", &GlobalShaderValues::MenuLightIntensity)
        .field("SaturationIntensity", &GlobalShaderValues::SaturationIntensity)
        .field("NightIntensity", &GlobalShaderValues::NightIntensity)
        .field("BendIntensity", &GlobalShaderValues::BendIntensity)
        .field("ReflectionTexture", &GlobalShaderValues::ReflectionTexture)
        .field("SkyGradientScale", &GlobalShaderValues::SkyGradientScale)
        .field("SkyGradientOffset1", &GlobalShaderValues::SkyGradientOffset1)
        .field("SkyGradientOffset2", &GlobalShaderValues::SkyGradientOffset2)
        .field("SkyGradientSpherify", &GlobalShaderValues::SkyGradientSpherify)
        .field("LightDirection", &GlobalShaderValues::LightDirection)
        .field("LightIntensity", &GlobalShaderValues::LightIntensity)
        .field("LightColor", &GlobalShaderValues::LightColor)
        .field("SkyBoxMaterial", &GlobalShaderValues::SkyBoxMaterial);
}

void GlobalShaderConfig::reflect(plat::TypeBuilder<GlobalShaderConfig>& t) {
    t.field("Values", &GlobalShaderConfig::Values);
}

}  // namespace zarn::tubeway2
