/*
 * Pins down the two halves of shader globals: the static mapping between property names and ids,
 * and the values each engine's render module holds under those ids. Values are kept apart by type
 * and stay across frames until written again.
 */
#include "platform/render/shader_globals.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/texture.hpp"

namespace plat::testing {
namespace {

// Ids are requested without an engine, as the mapping is static. Equal names give equal ids, and a
// difference in case or in the leading underscore gives another id.
TEST(ShaderGlobals, AnIdStandsForOneNameOnEveryCall) {
    const ShaderGlobals::PropertyId fog = ShaderGlobals::property_to_id("_FogIntensity");
    EXPECT_EQ(ShaderGlobals::property_to_id("_FogIntensity"), fog);
    EXPECT_NE(ShaderGlobals::property_to_id("FogColor"), fog);
    EXPECT_NE(ShaderGlobals::property_to_id("_fogintensity"), fog) << "names are case-sensitive";
    EXPECT_EQ(ShaderGlobals::property_name(fog), "_FogIntensity");
    // An id that stands for no name yields an empty string instead of an error.
    EXPECT_EQ(ShaderGlobals::property_name(-1), "");
    const ShaderGlobals::PropertyId empty = ShaderGlobals::property_to_id("");
    EXPECT_EQ(ShaderGlobals::property_to_id(""), empty) << "even the empty name is a property";
}

TEST(ShaderGlobals, ValuesPersistUntilRewrittenAndReadBack) {
    Engine engine;
    ShaderGlobals& globals = RenderModule::of(engine).shader_globals();
    const auto bend = ShaderGlobals::property_to_id("_BendIntensity");
    const auto sky = ShaderGlobals::property_to_id("_SkyColor");
    const auto reflection = ShaderGlobals::property_to_id("_CustomReflection");

    // Reading before the first write is allowed: a float gives 0, a colour all zeros including
    // alpha, and a texture null.
    EXPECT_FALSE(globals.has_float(bend));
    EXPECT_EQ(globals.get_float(bend), 0.0f);
    EXPECT_EQ(globals.get_color(sky), (Color{0, 0, 0, 0}));
    EXPECT_EQ(globals.get_texture(reflection), nullptr);

    globals.set_float(bend, 1.0f);
    globals.set_color(sky, Color{0.2f, 0.4f, 0.8f, 1.0f});
    auto cube = std::make_shared<Texture>();
    globals.set_texture(reflection, cube);
    engine.step(1.0f / 60.0f);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(globals.get_float(bend), 1.0f) << "frames do not reset them";
    EXPECT_EQ(globals.get_color(sky), (Color{0.2f, 0.4f, 0.8f, 1.0f}));
    EXPECT_EQ(globals.get_texture(reflection), cube);
    EXPECT_FALSE(globals.has_color(bend)) << "a float and a colour of one id are apart";

    // Writing the default value is not the same as removing the entry. The getters now return what
    // they gave before the first write, so has_float and has_texture alone tell the two states
    // apart.
    globals.set_float(bend, 0.0f);
    globals.set_texture(reflection, nullptr);
    EXPECT_TRUE(globals.has_float(bend));
    EXPECT_EQ(globals.get_float(bend), 0.0f);
    EXPECT_TRUE(globals.has_texture(reflection)) << "none is a value too";
    EXPECT_EQ(globals.get_texture(reflection), nullptr);
}

}  // namespace
}  // namespace plat::testing
