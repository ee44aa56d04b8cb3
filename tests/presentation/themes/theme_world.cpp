/*
 * Builds a small world in which theme systems run over themes written as JSON, and reads back what
 * they did to entities, light and shader globals. Theme authors the assets, System puts a theme
 * system in its own group, and Start loads and initialises that group before Frame steps it. The
 * groups share one world and one SharedData, so they see the same entities, time and events.
 * Events last until the end of the frame in which they are read.
 */
#include "presentation/themes/theme_world.hpp"

#include <algorithm>

#include "core/log/logs.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/render_module.hpp"
#include "presentation/model/configs/global_shader_config.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/light_component.hpp"
#include "presentation/model/themes/loading_theme_config_component.hpp"
#include "presentation/presentation_harness.hpp"

namespace zarn::tubeway2::testing {

namespace {

std::string Number(float v) { return plat::format("{0}", v); }

}  // namespace

ThemeWorld::ThemeWorld() : harness(PresentationHarnessOptions()), content(harness.catalog()) {
    // One light prefab serves every root theme. The Light component sits on a child, so it has to
    // be looked for below the instance's root.
    _light = content.template_asset(
        plat::testing::ObjectNode("Light").child(plat::testing::ObjectNode("Sun").component("Light")));
}

ThemeWorld::~ThemeWorld() {
    // Runs in the destructor's body, while the world, the shared data and the engine that the
    // groups refer to still exist.
    for (auto& [system, group] : systems) group->destroy();
}

ThemeConfigNamedReference ThemeWorld::Theme(const std::string& name, float fog, const std::string& references,
                                            const ThemeConfigNamedReference* parent) {
    // Writes one shader set and returns the reference string that the theme's JSON puts in its
    // asset fields.
    auto set = [&](const std::string& setName, float value, const std::string& direction) {
        return content.asset("GlobalShaderConfig", setName,
                             R"({"Values": {"FogIntensity": )" + Number(value) + R"(, "LightDirection": )" + direction +
                                 R"(, "LightIntensity": 1}})");
    };
    // A fog of 0.5 gives a base set with fog 0.5 and direction [0.5, -1, 0], and a tunnel set with
    // fog 5 and direction [0, -1, 0]. Both values thus tell which theme and which set is in force.
    const std::string base = set(name + "_Base", fog, "[" + Number(fog) + ", -1, 0]");
    const std::string tunnel = set(name + "_Tunnel", fog * 10.0f, "[0, -1, 0]");
    // Tag 0 marks the base set and tag 5 the tunnel set; the 5 must stay equal to kTunnel.
    std::string data = R"({"_globalShaderConfigs": [{"Tag": 0, "Config": {"asset": ")" + base +
                       R"("}}, {"Tag": 5, "Config": {"asset": ")" + tunnel + R"("}}], "_references": [)" + references +
                       "]";
    // A child names its parent and no light prefab of its own; a root theme names the shared
    // prefab.
    if (parent) data += R"(, "_parentTheme": {"asset": ")" + parent->Reference.guid() + R"("})";
    else data += R"(, "_lightPrefab": {"asset": ")" + _light + R"("})";
    data += "}";
    return ThemeConfigNamedReference{name, ThemeConfigAssetReference(content.asset("ThemeConfig", name, data))};
}

std::shared_ptr<ThemeSystem> ThemeWorld::System(bool isRunState, const ThemeConfigNamedReference& initial,
                                                std::vector<ThemeConfigNamedReference> all) {
    auto system = std::make_shared<ThemeSystem>(common::Logs::Default(), initial, all, isRunState);
    auto group = std::make_unique<plat::ecs::Systems>(world, &shared);
    group->add(system);
    // Injection happens here but init waits for Start, because the system's load has to end first.
    group->inject();
    systems.emplace_back(system, std::move(group));
    // A plain pointer to a system that the entry in systems keeps alive. Taking it out of running
    // pauses the system's step without destroying its group.
    running.push_back(system.get());
    return system;
}

bool ThemeWorld::Start(ThemeSystem& system) {
    for (auto& [s, group] : systems) {
        if (s.get() != &system) continue;
        plat::async::Task<> load = system.Load(*group);
        // Drives the harness until the load task ends, so the caller needs no frames of its own
        // for it.
        harness.complete(load);
        if (!load.is_succeeded()) return false;
        group->init();
        return true;
    }
    // Reached when the system was not made by this world's System.
    return false;
}

void ThemeWorld::Frame(float dt) {
    // Set before the groups run, as they read the frame's time from the shared data.
    shared.Time.Delta = dt;
    for (auto& [system, group] : systems)
        if (std::find(running.begin(), running.end(), system.get()) != running.end()) group->run();
    // Cleared only after the last group has run, so each running system sees the same events, and
    // an event pushed before Frame is gone by the next one.
    shared.Events.ResetAll();
    harness.frame(dt);
}

LevelGenerationComponent& ThemeWorld::Level() {
    // The first call creates the entity with a pool of its own; later calls find it again, so
    // there is one generator however often a test asks.
    if (world.filter(plat::ecs::Mask().inc<LevelGenerationComponent>()).empty()) {
        LevelGenerationComponent& level = world.pool<LevelGenerationComponent>().add(world.new_entity());
        level.Pool = std::make_shared<Pool>(harness.engine());
    }
    return world.pool<LevelGenerationComponent>().get(
        world.filter(plat::ecs::Mask().inc<LevelGenerationComponent>()).first());
}

void ThemeWorld::PlacePlayer(float z) {
    auto players = world.filter(plat::ecs::Mask().inc<Player>().inc<Position>()).first();
    // An empty filter gives kNoEntity, so the first call creates the player and later calls only
    // move it.
    if (players == plat::ecs::kNoEntity) {
        players = world.new_entity();
        world.pool<Player>().add(players);
        world.pool<Position>().add(players);
    }
    world.pool<Position>().get(players).Z = z;
}

std::string ThemeWorld::Active() {
    // Both components are required: the active mark selects the entity, and the config component
    // holds the handle that the name is read from.
    plat::ecs::Filter& active =
        world.filter(plat::ecs::Mask().inc<ActiveThemeConfigComponent>().inc<ThemeConfigComponent>());
    if (active.empty()) return {};
    const ThemeConfig* theme = world.pool<ThemeConfigComponent>().get(active.first()).ThemeConfigHandle.result();
    // An active theme whose handle has no result is reported apart from having no active theme,
    // which gives an empty string.
    return theme ? theme->name() : "(not loaded)";
}

bool ThemeWorld::Loading() { return Count(plat::ecs::Mask().inc<LoadingThemeConfigComponent>()) > 0; }

float ThemeWorld::Fog() {
    // Reads the engine's global shader value, so tests see what was applied and not what a config
    // asks for.
    return plat::RenderModule::of(harness.engine())
        .shader_globals()
        .get_float(GlobalShaderConfig::FogIntensityProperty);
}

plat::Light& ThemeWorld::Light() {
    plat::ecs::Filter& lights = world.filter(plat::ecs::Mask().inc<LightComponent>());
    // Needs an entity with a LightComponent, so call it once a theme's light is in the world.
    return *world.pool<LightComponent>().get(lights.first()).Light;
}

ThemeConfig& ThemeWorld::Loaded(const ThemeConfigNamedReference& theme) {
    // The handle is kept for the life of this world, so the returned reference stays valid after
    // the call. Growth of the vector moves handles, not the theme.
    _held.push_back(harness.catalog().load<ThemeConfig>(theme.Reference.key()));
    return *_held.back().wait_for_completion();
}

}  // namespace zarn::tubeway2::testing
