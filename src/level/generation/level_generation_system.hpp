#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/hashing/deterministic_randomizer.hpp"
#include "core/log/log.hpp"
#include "level/generation/placed_roots.hpp"
#include "level/model/environment/environment_chunk.hpp"
#include "level/model/environment/environment_sub_district.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/level_generation_data.hpp"
#include "level/model/level_scheduler_component.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/theme_config_component.hpp"

namespace zarn::tubeway2 {

class LevelScheduler;

// Keeps track built ahead of the player and removes what lies behind: while less than
// SpawnDistanceZ of track lies ahead it asks the active scheduler for one section per frame and
// places its chunks end to end from the pool, with the theme's scenery beside each; a chunk
// whose end lies more than DespawnUnitDelay behind the player goes back to the pool.
//
// One instance serves Home and Run, and its randomizer lives as long as it does, so one seed
// gives one sequence of tracks until the application restarts.
class LevelGenerationSystem final : public common::EcsSystem<LevelGenerationSystem>,
                                    public plat::ecs::IInit,
                                    public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "LevelGenerationSystem";
    static constexpr float SpawnDistanceZ = 180.0f;
    static constexpr float DespawnUnitDelay = 60.0f;
    static constexpr std::string_view NullSectionMessage = "Null section for scheduler {0} at z position {1}!";
    static constexpr std::string_view NoThemeMessage = "No active theme: no track is generated until one is in place";

    LevelGenerationSystem(common::Log logger, plat::Handle<PlayerMovementConfig> playerMovementConfig,
                          plat::Handle<PickupSpawnConfig> pickupSpawnConfig, std::int32_t randomSeed);

    // Makes the generation entity on first use, and the scene object the scenery is laid under.
    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

    // Takes the active theme when it changed, and replaces the skyline with the new theme's.
    void ChangeThemeConfig(LevelGenerationComponent& level);

    const std::shared_ptr<common::DeterministicRandomizer>& Randomizer() const { return _randomizer; }
    void SetRandomizer(std::shared_ptr<common::DeterministicRandomizer> randomizer) {
        _randomizer = std::move(randomizer);
    }

private:
    // False when the scheduler has no section for this frame.
    bool Generate(LevelGenerationComponent& level, LevelScheduler& scheduler);
    void PlaceChunk(LevelGenerationComponent& level, const plat::Handle<LevelChunkData>& chunk,
                    const BaseSection& section);
    void LayScenery(LevelGenerationComponent& level, const LevelChunkData& chunk);
    void DespawnPassedChunks(LevelGenerationComponent& level);
    void TearDownUnusedTemplates(LevelGenerationComponent& level);
    void ReleaseFailedChunk(LevelGenerationComponent& level, LevelChunkData& instance);

    plat::ecs::InjectFilter<plat::ecs::Inc<ThemeConfigComponent, ActiveThemeConfigComponent>> _themes{this};
    plat::ecs::InjectPool<ThemeConfigComponent> _themeComponents{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelGenerationComponent>> _levels{this};
    plat::ecs::InjectPool<LevelGenerationComponent> _levelComponents{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelSchedulerComponent>> _schedulers{this};
    plat::ecs::InjectPool<LevelSchedulerComponent> _schedulerComponents{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};

    common::Log _logger;
    plat::Handle<plat::SceneObject> _skyline;
    LevelGenerationData _levelGenerationData;
    std::vector<plat::Handle<LevelChunkData>> _newChunks;
    std::vector<EnvironmentChunk> _environmentChunks;
    plat::Handle<EnvironmentSubDistrict> _lastSubDistrict;
    plat::Handle<plat::SceneObject> _environmentRoot;
    PlacedRoots _placedRoots;  // of the placed objects of the level walked last
    std::shared_ptr<common::DeterministicRandomizer> _randomizer;
    bool _reportedNoTheme = false;
    // The theme's district could not be read; asked again when the theme changes.
    bool _reportedNoDistrict = false;
};

}  // namespace zarn::tubeway2
