#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/render/light.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/model/theme_config_named_reference.hpp"
#include "presentation/model/themes/theme_config_component.hpp"
#include "presentation/themes/theme_system.hpp"

namespace zarn::tubeway2::testing {

// The tag of every test theme's second shader set.
inline constexpr common::DataTag kTunnel{5};

// Theme systems in a world of their own over themes written in code: each theme's base set
// has its own fog intensity and light direction, its tunnel set a fog of ten times that.
// Loads end in the frame after they start, as the game's do.
class ThemeWorld {
public:
    ThemeWorld();
    ~ThemeWorld();

    // A root theme (or the parent's child); references as JSON array entries.
    ThemeConfigNamedReference Theme(const std::string& name, float fog, const std::string& references = "",
                                    const ThemeConfigNamedReference* parent = nullptr);
    // A system of the home screen or of runs over the given themes, in a group of its own.
    std::shared_ptr<ThemeSystem> System(bool isRunState, const ThemeConfigNamedReference& initial,
                                        std::vector<ThemeConfigNamedReference> all);
    // The system's load step to its end, then its group's init; false when the load failed.
    bool Start(ThemeSystem& system);
    // One frame: each listed system's step with the scaled time, then the engine's frame.
    void Frame(float dt = 0.1f);
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // The generator's entity and the player's position, as the run has them.
    LevelGenerationComponent& Level();
    void PlacePlayer(float z);

    int Count(const plat::ecs::Mask& mask) { return world.filter(mask).size(); }
    int Themes() { return Count(plat::ecs::Mask().inc<ThemeConfigComponent>()); }
    // The active theme's name; empty when none.
    std::string Active();
    bool Loading();
    float Fog();
    plat::Light& Light();
    // The named theme, loaded (for its counts).
    ThemeConfig& Loaded(const ThemeConfigNamedReference& theme);

    plat::testing::LogCapture console;
    plat::testing::EngineHarness harness;
    plat::testing::ContentBuilder content;
    plat::ecs::World world;
    SharedData shared;
    std::vector<std::pair<std::shared_ptr<ThemeSystem>, std::unique_ptr<plat::ecs::Systems>>> systems;
    // Systems whose step runs each frame.
    std::vector<ThemeSystem*> running;

private:
    std::string _light;
    std::vector<plat::LoadHandle<ThemeConfig>> _held;
};

}  // namespace zarn::tubeway2::testing
