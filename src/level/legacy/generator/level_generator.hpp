#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/async/task.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class Collider;
}

namespace zarn::gamecore {
class DataContainer;
class ZarnRandomInstance;
}  // namespace zarn::gamecore

namespace zarn::runner {

class BaseLevelComponent_Old;
class DespawnThemedSpawnConfig;
class LevelChunk_Old;
class LevelGenerationSettings;
class LevelScheduler;
class ThemeConfig_Old;
class TimeLimiter;

// Keeps legacy chunks spawned ahead of whoever drives it and removes them behind, spreading the
// spawning of chunk content over frames under the limiter's budget. Its owner makes it (as a
// shared_ptr: a pass keeps its generator alive until it ends), calls Initialize, and then
// ProcessAsync once per frame. Its lists hold weak handles: a chunk destroyed from outside is
// dropped, never despawned. Main thread only.
class LevelGenerator : public std::enable_shared_from_this<LevelGenerator> {
public:
    LevelGenerator();
    ~LevelGenerator();
    LevelGenerator(const LevelGenerator&) = delete;
    LevelGenerator& operator=(const LevelGenerator&) = delete;

    plat::Vec3 BuildPosition{0.0f};
    plat::Vec3 SelectionPosition{0.0f};
    bool Working = false;
    plat::Handle<LevelChunk_Old> LastSpawned;
    std::shared_ptr<gamecore::ZarnRandomInstance> Random;
    std::shared_ptr<TimeLimiter> Limiter;

    void SetScheduler(LevelScheduler* scheduler);
    const LevelGenerationSettings* Settings() const { return _settings; }

    void Initialize(gamecore::DataContainer& data, LevelScheduler& scheduler, const LevelGenerationSettings& settings,
                    std::shared_ptr<gamecore::ZarnRandomInstance> random);

    // One pass: selection, build, removal. The theme and data must outlive it. A failure of a
    // step clears Working and reaches the caller.
    plat::async::Task<> ProcessAsync(ThemeConfig_Old* theme, gamecore::DataContainer& data, float frontZ,
                                     float deltaTime, float rearZ);
    plat::async::Task<> Select(gamecore::DataContainer& data, float deltaTime);
    plat::async::Task<> BuildAsync(ThemeConfig_Old* theme, gamecore::DataContainer& data, float frontZ,
                                   float deltaTime);
    plat::async::Task<LevelChunk_Old*> SpawnChunkAsync(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                       LevelChunk_Old& chunkTemplate, TimeLimiter& limiter);
    plat::async::Task<BaseLevelComponent_Old*> SpawnLevelComponent(gamecore::DataContainer& data,
                                                                   ThemeConfig_Old* theme,
                                                                   BaseLevelComponent_Old& componentTemplate,
                                                                   TimeLimiter& limiter);
    plat::async::Task<> Cleanup(float targetZ);
    void TearDown();
    plat::async::Task<> TearDownAsync();
    plat::async::Task<> DespawnAsync(plat::Vec3 from, const DespawnThemedSpawnConfig* config, float maxDistanceZ,
                                     TimeLimiter& limiter);

    LevelChunk_Old* GetChunk(float z) const;
    std::vector<std::pair<LevelChunk_Old*, float>> GetChunks(float z, bool includeCurrent) const;
    plat::Vec3 GetChunkPosition(float z, bool includeCurrent) const;
    float GetOffsetInCurrentChunk(float z) const;
    plat::Vec3 GetChunkByInstanceId(plat::InstanceId instanceId, bool useTemplateId) const;

    // The live chunks, oldest first; the selected templates not yet spawned.
    std::vector<LevelChunk_Old*> SpawnedChunks() const;
    std::vector<LevelChunk_Old*> QueuedChunks() const;
    // Loose components are removed and torn down like chunks; nothing of the generator adds one.
    std::vector<plat::Handle<BaseLevelComponent_Old>>& SpawnedComponents() { return _spawnedComponents; }

private:
    void DropDestroyed();
    plat::async::Task<> DespawnAndReturn(BaseLevelComponent_Old& component);

    plat::Handle<LevelScheduler> _levelScheduler;
    const LevelGenerationSettings* _settings = nullptr;
    std::vector<LevelChunk_Old*> _newChunks;
    std::vector<plat::Handle<LevelChunk_Old>> _spawnedChunks;
    std::vector<plat::Handle<BaseLevelComponent_Old>> _spawnedComponents;
    std::vector<plat::Collider*> _tempColliders;
    std::deque<plat::Handle<LevelChunk_Old>> _toSpawnChunks;
};

}  // namespace zarn::runner
