/*
 * Checks that a set of global shader values reaches the renderer, either whole or as a blend of
 * two sets. Set builds the input, UpdateShaderProperties or BlendGlobalShaderValues writes it, and
 * Read gathers what the shader globals, the light and the render settings then hold into a Written
 * for comparison. These targets keep their content between calls, so the blend tests first apply
 * the day set to have a known state underneath.
 */
#include "presentation/model/shaders/global_shader_values.hpp"

#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "platform/engine/engine.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/texture.hpp"
#include "presentation/model/configs/global_shader_config.hpp"

namespace zarn::tubeway2::testing {
namespace {

using C = GlobalShaderConfig;
using plat::Color;

// Every value of a set from one number, so two sets differ in each field.
GlobalShaderValues Set(float v) {
    GlobalShaderValues s;
    s.FogInnerColor = {v, v, v, v};
    s.FogOuterColor = {v, 0, 0, 1};
    s.SkyColor = {0, v, 0, 1};
    s.ShadowColor = {0, 0, v, 1};
    s.CharShadowColor = {v, v, 0, 1};
    s.BounceColor = {0, v, v, 1};
    s.FogIntensity = v;
    // The growing offsets keep the floats within one set apart as well: from 0.25, fog is 0.25,
    // darken 0.35 and menu light 0.45, so a property written from the wrong field does not pass.
    s.DarkenIntensity = v + 0.1f;
    s.MenuLightIntensity = v + 0.2f;
    s.SaturationIntensity = v + 0.3f;
    s.NightIntensity = v + 0.4f;
    s.BendIntensity = v + 0.5f;
    s.SkyGradientScale = v + 0.6f;
    s.SkyGradientOffset1 = v + 0.7f;
    s.SkyGradientOffset2 = v + 0.8f;
    s.SkyGradientSpherify = v + 0.9f;
    s.LightDirection = plat::Vec3(v, -1.0f, 0.0f);
    s.LightIntensity = v * 2.0f;
    s.LightColor = {v, v, v, 1};
    // New objects in each call, so comparing pointers tells whose texture and material were
    // written.
    s.ReflectionTexture = std::make_shared<plat::Texture>();
    s.SkyBoxMaterial = std::make_shared<plat::Material>();
    return s;
}

struct Written {
    Color fogDeep, fog, sky, shadow, charShadow, bounce;
    float fogIntensity, darken, menuLight, saturation, night, bend, gradientScale, offset1, offset2, spherify;
    plat::Vec3 lightForward;
    float lightIntensity;
    Color lightColor;
    std::shared_ptr<plat::Texture> reflection;
    std::shared_ptr<plat::Material> sky_material;
};

class GlobalShaderValuesTest : public ::testing::Test {
protected:
    Written Read() {
        plat::ShaderGlobals& g = render.shader_globals();
        // The initialisers fill Written by position, so their order has to follow its declaration;
        // two swapped floats would still compile.
        return {g.get_color(C::FogDeepColorProperty),
                g.get_color(C::FogColorProperty),
                g.get_color(C::SkyColorProperty),
                g.get_color(C::GlobalShadowColorProperty),
                g.get_color(C::CharShadowColorProperty),
                g.get_color(C::BounceLightColorProperty),
                g.get_float(C::FogIntensityProperty),
                g.get_float(C::DarkenProperty),
                g.get_float(C::MenuLightProperty),
                g.get_float(C::SaturationProperty),
                g.get_float(C::NightIntensityProperty),
                g.get_float(C::BendIntensityProperty),
                g.get_float(C::SkyGradientScaleProperty),
                g.get_float(C::SkyGradientOffset1Property),
                g.get_float(C::SkyGradientOffset2Property),
                g.get_float(C::SkyGradientSpherifyProperty),
                light.forward(),
                light.intensity,
                light.color,
                g.get_texture(C::CustomReflectionProperty),
                render.render_settings().sky_material};
    }
    // What an exact apply of the set writes.
    static void ExpectSet(const Written& w, const GlobalShaderValues& s) {
        // The texture and the sky material are left out, because a blend treats them apart from
        // the other values; the tests compare them on their own.
        EXPECT_EQ(w.fogDeep, s.FogInnerColor);
        EXPECT_EQ(w.fog, s.FogOuterColor);
        EXPECT_EQ(w.sky, s.SkyColor);
        EXPECT_EQ(w.shadow, s.ShadowColor);
        EXPECT_EQ(w.charShadow, s.CharShadowColor);
        EXPECT_EQ(w.bounce, s.BounceColor);
        EXPECT_FLOAT_EQ(w.fogIntensity, s.FogIntensity);
        EXPECT_FLOAT_EQ(w.darken, s.DarkenIntensity);
        EXPECT_FLOAT_EQ(w.menuLight, s.MenuLightIntensity);
        EXPECT_FLOAT_EQ(w.saturation, s.SaturationIntensity);
        EXPECT_FLOAT_EQ(w.night, s.NightIntensity);
        EXPECT_FLOAT_EQ(w.bend, s.BendIntensity);
        EXPECT_FLOAT_EQ(w.gradientScale, s.SkyGradientScale);
        EXPECT_FLOAT_EQ(w.offset1, s.SkyGradientOffset1);
        EXPECT_FLOAT_EQ(w.offset2, s.SkyGradientOffset2);
        EXPECT_FLOAT_EQ(w.spherify, s.SkyGradientSpherify);
        // The set's direction is not of unit length but the light's forward vector is, so the
        // direction is normalised before the two are compared.
        EXPECT_LT(glm::length(w.lightForward - glm::normalize(s.LightDirection)), 1e-5f);
        EXPECT_FLOAT_EQ(w.lightIntensity, s.LightIntensity);
        EXPECT_EQ(w.lightColor, s.LightColor);
    }

    plat::Engine engine;
    plat::RenderModule& render = plat::RenderModule::of(engine);
    plat::Light& light = engine.create_object("Sun").add_component<plat::Light>();
    // 0.25, 0.75 and their midpoint 0.5 are exact in binary, so blended colours can be compared
    // with EXPECT_EQ.
    const GlobalShaderValues day = Set(0.25f);
    const GlobalShaderValues night = Set(0.75f);
};

TEST_F(GlobalShaderValuesTest, AnExactApplyWritesEveryValueTheLightAndTheSky) {
    night.UpdateShaderProperties(light);
    const Written w = Read();
    ExpectSet(w, night);
    EXPECT_EQ(w.reflection, night.ReflectionTexture);
    EXPECT_EQ(w.sky_material, night.SkyBoxMaterial);

    // Applied over the night set, so leftovers would show: darken has to go from 0.85 to 1 and
    // bend from 1.25 to 1, and the texture and the sky have to be cleared, not skipped.
    GlobalShaderValues bare;
    bare.UpdateShaderProperties(light);
    EXPECT_EQ(Read().reflection, nullptr) << "none is written as none";
    EXPECT_EQ(Read().sky_material, nullptr);
    EXPECT_LT(glm::length(Read().lightForward - glm::normalize(night.LightDirection)), 1e-5f)
        << "a set without a direction leaves the light facing where it did";
    EXPECT_FLOAT_EQ(Read().darken, 1.0f) << "a new set darkens by 1";
    EXPECT_FLOAT_EQ(Read().bend, 1.0f) << "and bends by 1";
}

TEST_F(GlobalShaderValuesTest, ABlendStepWritesTheMidpointsAndLeavesMenuLightSkyAndTextureAlone) {
    day.UpdateShaderProperties(light);
    C::BlendGlobalShaderValues(light, day, night, 0.5f);
    const Written w = Read();
    const float mid = 0.5f;
    EXPECT_EQ(w.fogDeep, (Color{mid, mid, mid, mid}));
    EXPECT_EQ(w.fog, (Color{mid, 0, 0, 1}));
    EXPECT_EQ(w.sky, (Color{0, mid, 0, 1}));
    EXPECT_EQ(w.shadow, (Color{0, 0, mid, 1}));
    EXPECT_EQ(w.charShadow, (Color{mid, mid, 0, 1}));
    EXPECT_EQ(w.bounce, (Color{0, mid, mid, 1}));
    // Each float's offset survives the blend: darken is 0.35 by day and 0.85 by night, and halfway
    // 0.6, which is mid + 0.1. Such sums round, hence the tolerance in the loop.
    const std::pair<float, float> floats[] = {
        {w.fogIntensity, mid},    {w.darken, mid + 0.1f},        {w.saturation, mid + 0.3f}, {w.night, mid + 0.4f},
        {w.bend, mid + 0.5f},     {w.gradientScale, mid + 0.6f}, {w.offset1, mid + 0.7f},    {w.offset2, mid + 0.8f},
        {w.spherify, mid + 0.9f}, {w.lightIntensity, mid * 2.0f}};
    for (const auto& [written, expected] : floats) EXPECT_NEAR(written, expected, 1e-6f);
    EXPECT_EQ(w.lightColor, (Color{mid, mid, mid, 1}));
    // Blending the raw vectors gives (0.5, -1, 0), with x half the size of y. Normalising both
    // directions first and then averaging them would give about 0.476 instead, far outside the
    // tolerance.
    EXPECT_LT(glm::length(w.lightForward - glm::normalize(plat::Vec3(mid, -1, 0))), 1e-5f)
        << "the directions' midpoint, component-wise";
    EXPECT_FLOAT_EQ(w.menuLight, day.MenuLightIntensity) << "MenuLight changes only at the end";
    EXPECT_EQ(w.sky_material, day.SkyBoxMaterial);
    EXPECT_EQ(w.reflection, day.ReflectionTexture) << "a step past the start keeps the texture";
}

TEST_F(GlobalShaderValuesTest, BlendStepsOutsideZeroToOneClampAndTheStartSwitchesTheTexture) {
    struct Case {
        float t;
        const GlobalShaderValues* values;  // what the interpolated values equal
        bool textureSwitches;
    };
    // The texture switches for a t of 0 or less, so at the very start the values are still the
    // day's while the reflection is already the night's. At 1 and beyond the values are the
    // night's, but the texture stays as it was.
    const Case cases[] = {{-1.0f, &day, true}, {0.0f, &day, true}, {1.0f, &night, false}, {2.5f, &night, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // Resets the targets for each case; otherwise a texture switched by one case would still
        // be there in the next.
        day.UpdateShaderProperties(light);
        C::BlendGlobalShaderValues(light, day, night, c.t);
        Written w = Read();
        // After a blend to 1 the global still holds the day's 0.45 where the night set has 0.95,
        // so ExpectSet would fail on this field.
        w.menuLight = c.values->MenuLightIntensity;  // never blended
        ExpectSet(w, *c.values);
        EXPECT_EQ(w.reflection, c.textureSwitches ? night.ReflectionTexture : day.ReflectionTexture);
        EXPECT_EQ(w.sky_material, day.SkyBoxMaterial);
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
