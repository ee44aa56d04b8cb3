/*
 * Checks the shipped themes at three depths: the scenery of one theme laid along hand-built level
 * chunks, the inheritance between the root theme and its child, and the values that reach the
 * renderer while the game plays. The first two tests only load assets and call them directly. The
 * third starts the whole game, advances it frame by frame and compares the shader globals, sky and
 * light with the active theme's own config. Each test builds its own harness, so no state passes
 * between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/shipped_game.hpp"
#include "bootstrap/model/game_references.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/hashing/deterministic_randomizer.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/render/light.hpp"
#include "platform/render/render_module.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/model/configs/global_shader_config.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/light_component.hpp"
#include "presentation/model/themes/theme_config_component.hpp"
#include "shipped_content_options.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Scenery that cannot fill a stretch leaves it bare; the shipped district must never do that.
TEST(ShippedTheme, EverySubDistrictFillsAnyLevelChunkExactly) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    plat::LoadHandle<ThemeConfig> handle = harness.catalog().load<ThemeConfig>(plat::AssetKey("theme_harbour"));
    ThemeConfig* theme = handle.wait_for_completion();
    ASSERT_NE(theme, nullptr) << handle.error();
    ASSERT_NE(theme->Skyline(), nullptr);
    EnvironmentDistrict* district = theme->EnvironmentDistrict();
    ASSERT_NE(district, nullptr);
    ASSERT_GE(district->SubDistrictCount(), 2);

    // Capture begins after the theme has loaded, so the count at the end covers the laying of
    // scenery and not the load.
    plat::testing::LogCapture log;
    LevelGenerationComponent level;
    // Built from constants, so a failure repeats on the next run. The one randomizer serves all
    // lengths and sub-districts, so reordering the loops can change which scenery a later call
    // picks.
    level.Randomizer =
        std::make_shared<common::DeterministicRandomizer>(std::make_shared<std::vector<std::int32_t>>(4, 0), 3);
    for (std::int32_t units = 1; units <= 8; ++units) {
        // The chunk lives for one pass of the loop and owns its End child, so both the anchor
        // pointer and LastSpawned have to be set anew in each pass before GetChunks is called.
        auto chunk = plat::SceneObject::create_detached("Chunk");
        auto& data = chunk->add_component<LevelChunkData>();
        plat::SceneObject& anchor = chunk->create_child("End");
        // One unit is 30 along z: a chunk of 1 unit ends at 30, one of 8 units at 240.
        anchor.transform().set_local_position({0.0f, 0.0f, 30.0f * static_cast<float>(units)});
        data._endAnchor = &anchor.transform();
        level.LastSpawned = plat::Handle<LevelChunkData>(data);
        for (const plat::Handle<EnvironmentSubDistrict>& sub : district->_subDistricts) {
            // A fresh list for each sub-district, so that laid sums the pieces of one call only.
            std::vector<EnvironmentChunk> scenery;
            sub->GetChunks(level, scenery);
            std::int32_t laid = 0;
            for (const EnvironmentChunk& piece : scenery) {
                // The sum below cannot find a gap by itself, since a piece without chunk data
                // still adds its units: for 5 units, a piece of 3 and a gap of 2 also add up to 5.
                EXPECT_TRUE(piece.HasChunkData()) << sub->owner().name() << " leaves a gap in " << units << " units";
                laid += piece.ChunkUnits;
            }
            EXPECT_EQ(laid, units) << sub->owner().name();
        }
    }
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 0u);
    // Released last, because theme, district and its sub-districts were all reached through this
    // handle.
    harness.catalog().release(handle);
}

// The shipped themes: the root first, and a child that differs in its base values, its music and
// one template and takes everything else from the root.
TEST(ShippedTheme, TheGameReferencesListTheRootThenItsChild) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    auto references = harness.catalog().load<GameReferencesConfig>(plat::AssetKey("game_references"));
    ASSERT_NE(references.wait_for_completion(), nullptr) << references.error();
    // A reference into the loaded config, so the references handle has to stay in scope while
    // themes is used.
    const auto& themes = references.result()->References.ThemeConfigs;
    ASSERT_EQ(themes.size(), 2u);
    // The position in the list decides the roles: entry 0 is taken as the root and entry 1 as its
    // child.
    auto root = harness.catalog().load<ThemeConfig>(themes[0].Reference.key());
    auto child = harness.catalog().load<ThemeConfig>(themes[1].Reference.key());
    ASSERT_NE(root.wait_for_completion(), nullptr);
    ASSERT_NE(child.wait_for_completion(), nullptr);
    const ThemeConfig& harbour = *root.result();
    ThemeConfig& dusk = *child.result();
    EXPECT_EQ(harbour._parentTheme, nullptr);
    EXPECT_EQ(dusk._parentTheme, &harbour);
    // These compare identity, not content: an inherited value has to be the root's very object,
    // and an equal copy in the child would fail.
    EXPECT_EQ(dusk.LightPrefab(), harbour.LightPrefab());
    EXPECT_EQ(dusk.EnvironmentDistrict(), harbour.EnvironmentDistrict());
    EXPECT_EQ(dusk.Skyline(), harbour.Skyline());
    EXPECT_NE(dusk.BgMusicReference(), harbour.BgMusicReference());
    EXPECT_NE(dusk.InRunMusicReference(), harbour.InRunMusicReference());
    // Tag 0 asks for the base values, which the child holds itself.
    EXPECT_NE(dusk.GetGlobalShaderConfig(0), harbour.GetGlobalShaderConfig(0));
    // Entry 1 is read next, so the root needs an override besides its first entry.
    ASSERT_GE(harbour._globalShaderConfigs.size(), 2u);
    const common::DataTag tunnel = harbour._globalShaderConfigs[1].Tag;
    EXPECT_EQ(dusk.GetGlobalShaderConfig(tunnel), harbour.GetGlobalShaderConfig(tunnel))
        << "the override is the root's";
    ASSERT_EQ(dusk._references.size(), 1u);
    const common::DataTag own = dusk._references[0].ReferenceTag;
    // Both themes are asked for the same tag and have to give different templates, so the child's
    // entry wins over the root's. The cast is there because harbour is held as const.
    EXPECT_NE(dusk.FindReferencedPrefab(own), const_cast<ThemeConfig&>(harbour).FindReferencedPrefab(own));
    // Banks add up along the parent chain instead of replacing each other: 2 of the child's and 3
    // of the root's would make 5.
    EXPECT_EQ(dusk.GetBanks().size(), dusk._audioBanks.size() + harbour._audioBanks.size());
}

// The shipped game at home shows the root theme: its light and its base shader values are in
// the renderer, and the world bends at home and straightens for the clean-up between runs.
TEST(ShippedTheme, HomeShowsTheRootThemeAndTheBendFollowsTheStates) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    Services services;
    auto systems = StartShippedGame(harness, services);
    ASSERT_NE(systems, nullptr);
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::Home; }, 120));
    // Read during the blend, the shader values could still be on their way to the theme's.
    harness.frames(90);  // the first blend (1 s) is over

    plat::ecs::World& world = systems->World();
    plat::ecs::Filter& active =
        world.filter(plat::ecs::Mask().inc<ActiveThemeConfigComponent>().inc<ThemeConfigComponent>());
    // Exactly one theme may be active; this also has to hold before first() is used below.
    ASSERT_EQ(active.size(), 1);
    const ThemeConfig* theme = world.pool<ThemeConfigComponent>().get(active.first()).ThemeConfigHandle.result();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->name(), "Theme_Harbour");
    // The expected values come from the loaded theme, so retuning its colours or intensities needs
    // no change here.
    const GlobalShaderValues& base = theme->GetGlobalShaderConfig(0)->Values;

    plat::RenderModule& render = plat::RenderModule::of(harness.engine());
    const plat::ShaderGlobals& globals = render.shader_globals();
    EXPECT_FLOAT_EQ(globals.get_float(GlobalShaderConfig::FogIntensityProperty), base.FogIntensity);
    EXPECT_FLOAT_EQ(globals.get_float(GlobalShaderConfig::MenuLightProperty), base.MenuLightIntensity);
    EXPECT_EQ(globals.get_color(GlobalShaderConfig::SkyColorProperty), base.SkyColor);
    EXPECT_EQ(globals.get_texture(GlobalShaderConfig::CustomReflectionProperty), base.ReflectionTexture);
    // Checked first, so that the comparison below cannot pass with null on both sides.
    ASSERT_NE(base.SkyBoxMaterial, nullptr);
    EXPECT_EQ(render.render_settings().sky_material, base.SkyBoxMaterial);
    ASSERT_EQ(render.lights().size(), 1u) << "one light, from the theme's light template";
    const plat::Light& light = *render.lights().front();
    // The configured direction need not have unit length, so it is normalized before the
    // comparison, which then allows for rounding.
    EXPECT_LT(glm::length(light.forward() - glm::normalize(base.LightDirection)), 1e-5f);
    EXPECT_FLOAT_EQ(light.intensity, base.LightIntensity);
    EXPECT_EQ(light.color, base.LightColor);
    EXPECT_EQ(world.filter(plat::ecs::Mask().inc<LightComponent>()).size(), 1);

    // Reads the global anew on each call, so the same check serves after every state change.
    auto bend = [&] { return globals.get_float(GlobalShaderConfig::BendIntensityProperty); };
    EXPECT_FLOAT_EQ(bend(), 1.0f);
    // The event only asks for the switch; the frames run by until carry it out. Nothing is pushed
    // for the way back, as Cleanup leads on to Home by itself.
    systems->Shared().Events.Push(StateChangeEvent(GameState::Cleanup));
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::Cleanup; }, 60));
    // Checked as soon as Cleanup is seen as the current state, so the bend has to be zero by then
    // and may not fade out over later frames.
    EXPECT_FLOAT_EQ(bend(), 0.0f) << "straight for the clean-up";
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::Home; }, 120));
    EXPECT_FLOAT_EQ(bend(), 1.0f) << "bent again at home";
    EXPECT_EQ(render.lights().size(), 1u) << "the light is made once";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
