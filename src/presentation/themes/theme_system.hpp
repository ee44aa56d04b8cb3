#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/hashing/deterministic_randomizer.hpp"
#include "core/log/log.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/weighted/weighted_looped_no_repeat_list.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"
#include "presentation/model/theme_config_named_reference.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/light_component.hpp"
#include "presentation/model/themes/loading_theme_config_component.hpp"
#include "presentation/model/themes/tear_down_theme_config_component.hpp"
#include "presentation/model/themes/theme_config_component.hpp"
#include "presentation/model/themes/theme_shader_blend_values_component.hpp"
#include "presentation/themes/theme_config_reference_weighted.hpp"

namespace zarn::tubeway2 {

// Keeps exactly one theme active: loads the initial one, switches on request (to a named theme,
// or to one drawn from all themes that is neither active nor excluded), releases a replaced
// theme once the track shows nothing of it, and blends the global shader values from the old
// theme's to the new one's. During a run the blend waits until the player reaches the point
// of the track where the new theme's content begins; on the home screen it starts at once.
//
// Two instances share the theme entities, the light and the blend entity: the home screen's
// and the run's. None of those entities is destroyed with the systems of a state.
class ThemeSystem final : public common::EcsSystem<ThemeSystem>,
                          public common::IEcsLoadSystem,
                          public plat::ecs::IInit,
                          public plat::ecs::IRun,
                          public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ThemeSystem";
    // Seconds of scaled time a switch blends over, and the first blend after start-up.
    static constexpr float SwitchBlendTime = 2.0f;
    static constexpr float InitialBlendTime = 1.0f;
    static constexpr std::int32_t RandomSeed = 1337;

    ThemeSystem(common::Log logger, ThemeConfigNamedReference initial,
                const std::vector<ThemeConfigNamedReference>& all, bool isRunState);

    // Loads the initial theme unless a theme is active. A failed load fails the step (and the
    // start of the game) and leaves no theme entity.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    // The first loaded theme becomes active and makes the light and the blend entity; every
    // init applies the blend's target values. InvalidOperationException for a theme whose light
    // template holds no light or whose chain has no base shader values.
    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

private:
    struct QueuedBlend {
        float BeginBlendAtZ = 0.0f;
        ThemeShaderBlendValuesComponent Blend;
    };

    void HandleThemeChanging();
    void HandleThemeLoading();
    void HandleThemeTearDown();
    void HandleShadersValues();
    void BlendShaderValues();
    // The theme to switch to for a randomized request; none when one cycle of draws finds only
    // the active theme and excluded ones.
    std::optional<ThemeConfigAssetReference> DrawTheme(const ThemeConfigAssetReference& active,
                                                       const std::vector<ThemeConfigAssetReference>& excluded);
    void TeardownPooledAssets(plat::ecs::World& world, plat::ecs::Entity newTheme, plat::ecs::Entity oldTheme,
                              plat::ecs::Entity active);
    void TearDownInMenu(plat::ecs::World& world, plat::ecs::Entity theme, LevelGenerationComponent& level);
    void TearDownInRun(plat::ecs::Entity theme);
    void BeginShaderValuesBlend(const GlobalShaderValues& oldValues, const GlobalShaderValues& newValues,
                                float blendTime);
    // Every enabled light of the light entities.
    std::vector<plat::Light*> Lights();

    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ThemeConfigComponent>> _themes{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ActiveThemeConfigComponent, ThemeConfigComponent>> _active{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LoadingThemeConfigComponent, ThemeConfigComponent>> _loading{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TearDownThemeConfigComponent, ThemeConfigComponent>> _tearDown{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelGenerationComponent>> _levelGeneration{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LightComponent>> _lights{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ThemeShaderBlendValuesComponent>> _shaderBlend{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Position>> _players{this};
    plat::ecs::InjectPool<ThemeConfigComponent> _themeComponents{this};
    plat::ecs::InjectPool<LevelGenerationComponent> _levelComponents{this};
    plat::ecs::InjectPool<ThemeShaderBlendValuesComponent> _blendComponents{this};

    common::Log _logger;
    ThemeConfigNamedReference _themeConfigAssetReference;
    bool _isRunState;
    std::vector<std::shared_ptr<const IWeightedRandom<ThemeConfigAssetReference>>> _allThemes;
    std::shared_ptr<common::DeterministicRandomizer> _tempRandomizer;
    WeightedLoopedNoRepeatList<ThemeConfigAssetReference> _randomThemeConfigList;
    std::vector<QueuedBlend> _queuedPositionBlends;
};

}  // namespace zarn::tubeway2
