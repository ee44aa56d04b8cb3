/*
 * Keeps a legacy track built ahead of a moving z and removes it behind. A pass of ProcessAsync
 * runs up to three steps in order: Select queues the templates of one section at
 * SelectionPosition, BuildAsync spawns at BuildPosition from that queue or, when it is empty,
 * straight from a section, and Cleanup takes away at most one chunk and one component. The Working
 * flag keeps passes from overlapping, and DespawnAsync waits for it. The queries at the end read
 * the spawned list and the queue without changing either.
 */
#include "level/legacy/generator/level_generator.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/utils/truncate_to_int.hpp"
#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/wrapping_add.hpp"
#include "level/legacy/generator/base_level_section.hpp"
#include "level/legacy/generator/level_chunk_old.hpp"
#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/generator/level_generation_settings.hpp"
#include "level/legacy/generator/level_scheduler.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "level/legacy/services/task_utils.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::runner {

namespace {

constexpr const char* kTag = "LevelGenerator";

void Write(plat::LogSeverity severity, const std::string& text) {
    plat::ConsoleSink::instance().write(severity, kTag, text);
}

// Runs on every exit of a pass, a removal or a tear-down, failures included: a flag left set
// would stop every later pass.
struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

// The scratch list of templates is empty again however a step ends.
struct EmptyOnExit {
    std::vector<LevelChunk_Old*>& list;
    ~EmptyOnExit() { list.clear(); }
};

// The spawn-distance entry gets its kept value back however the selection ends.
struct RestoreOnExit {
    float& value;
    float kept;
    ~RestoreOnExit() { value = kept; }
};

std::string NameOf(const plat::Component* component) { return component ? component->owner().name() : "(none)"; }

// The range is half open, so neighbours never both claim their shared border: a chunk at 100 of
// length 40 holds 100 but not 140. A chunk of length 0 holds no z.
bool Contains(const LevelChunk_Old& chunk, float z) {
    const float start = chunk.transform().position().z;
    return start <= z && z < start + chunk.EndAnchorPosition().z;
}

}  // namespace

LevelGenerator::LevelGenerator() : Limiter(std::make_shared<TimeLimiter>(1)) {}

LevelGenerator::~LevelGenerator() = default;

void LevelGenerator::SetScheduler(LevelScheduler* scheduler) {
    _levelScheduler = plat::Handle<LevelScheduler>(scheduler);
}

// Must run before the first pass, since ProcessAsync returns at once while the settings or the
// random are unset. The scheduler's prepooling is done here, ahead of any spawn.
void LevelGenerator::Initialize(gamecore::DataContainer& data, LevelScheduler& scheduler,
                                const LevelGenerationSettings& settings,
                                std::shared_ptr<gamecore::ZarnRandomInstance> random) {
    _levelScheduler = plat::Handle<LevelScheduler>(&scheduler);
    scheduler.Prepool(data);
    _settings = &settings;
    Random = std::move(random);
}

// Does at most one selection, one build step and one cleanup per call, so the track grows over
// repeated calls.
plat::async::Task<> LevelGenerator::ProcessAsync(ThemeConfig_Old* theme, gamecore::DataContainer& data, float frontZ,
                                                 float deltaTime, float rearZ) {
    if (!theme || !_settings || !Random) co_return;
    // A negative rear stands for "no separate rear", so cleanup is then measured from the front.
    if (rearZ < 0.0f) rearZ = frontZ;
    // A call that arrives while another pass is suspended does nothing; its work is left to a
    // later call.
    if (Working) co_return;
    // Holds the generator alive across the awaits. It is declared before the flag guard, so the
    // guard is destroyed first and still writes to a living object.
    const std::shared_ptr<LevelGenerator> keep = weak_from_this().lock();
    // Must come after the Working test, or a refused call would clear the flag of the pass in
    // progress.
    const ClearOnExit clear{Working};
    if (SelectionPosition.z < frontZ + _settings->SelectionSpawnDistance()) {
        Working = true;
        co_await Select(data, deltaTime);
    }
    // With the front at 500 and a build distance of 1000, building goes on while BuildPosition.z
    // is below 1500.
    if (BuildPosition.z < frontZ + _settings->BuildDistance()) {
        Working = true;
        // The first stretch, up to one build distance from z 0, gets the large initial budget;
        // after that a step gets 2 ms.
        Limiter->MaxMilliseconds = BuildPosition.z < _settings->BuildDistance() ? _settings->InitialBuildTimeInMs() : 2;
        co_await BuildAsync(theme, data, frontZ, deltaTime);
    }
    // Set again because BuildAsync clears the flag on its early exits, and both steps above may
    // have been skipped.
    Working = true;
    // With the rear at 1500 and a cleanup distance of 1000, only what lies wholly behind z 500 is
    // removed.
    co_await Cleanup(rearZ - _settings->CleanupDistance());
}

// Picks one section and queues its templates without spawning them, moving SelectionPosition and
// the selected length on by their lengths.
plat::async::Task<> LevelGenerator::Select(gamecore::DataContainer& data, float deltaTime) {
    auto& spawnDistance = data.Get<gamecore::FloatData>(_settings->SpawnDistanceTag().Id()).Value;
    auto& selectionDistance = data.Get<gamecore::FloatData>(_settings->SelectionDistanceTag().Id()).Value;
    const EmptyOnExit empty{_newChunks};
    {
        // Conditions and effects of the selection see the selected length as the spawned one.
        const RestoreOnExit restore{spawnDistance, spawnDistance};
        // With 300 spawned and 900 selected, the scheduler, conditions and effects read 900 here,
        // and the entry is 300 again after the block. A write to this entry by an effect is
        // therefore lost.
        spawnDistance = selectionDistance;
        LevelScheduler* scheduler = _levelScheduler.try_get();
        const plat::Handle<BaseLevelSection> section(scheduler ? scheduler->GetSection(data) : nullptr);
        if (!section) {
            Write(plat::LogSeverity::Error, plat::format("Null section for scheduler {0} at z position {1}!",
                                                         NameOf(scheduler), SelectionPosition.z));
            co_return;
        }
        // The origin is moved to this z before the section draws, so its random choices are keyed
        // to the place. Only z changes; x and y stay as they were.
        gamecore::DeterminismKey origin = Random->RandomOrigin();
        origin.SetZ(common::TruncateToInt(SelectionPosition.z));
        Random->SetRandomOrigin(origin);
        co_await section->GetChunks(_newChunks, *Random);
        // The section may have been destroyed during the await, so the handle is tested again
        // before its effects run.
        if (section) section->Process(data, deltaTime);
    }
    // Chunks of length 40 and 60 take a selected length of 900 to 1000 and are queued in that
    // order, which is the order they are built in.
    for (LevelChunk_Old* chunk : _newChunks) {
        const plat::Vec3 end = chunk->EndAnchorPosition();
        selectionDistance += end.z;
        SelectionPosition += end;
        _toSpawnChunks.emplace_back(chunk);
    }
}

// Takes one queued template per call, or all templates of a fresh section when nothing is queued.
// Effects run here only for the fresh section, since Select has already run them for queued ones.
plat::async::Task<> LevelGenerator::BuildAsync(ThemeConfig_Old* theme, gamecore::DataContainer& data, float frontZ,
                                               float deltaTime) {
    const EmptyOnExit empty{_newChunks};
    if (!_toSpawnChunks.empty()) {
        const plat::Handle<LevelChunk_Old> next = _toSpawnChunks.front();
        // Popped before spawning, so a template that fails is not tried again. If it has been
        // destroyed, the scratch list stays empty and this call builds nothing.
        _toSpawnChunks.pop_front();
        if (LevelChunk_Old* chunk = next.try_get()) _newChunks.push_back(chunk);
    } else {
        LevelScheduler* scheduler = _levelScheduler.try_get();
        const plat::Handle<BaseLevelSection> section(scheduler ? scheduler->GetSection(data) : nullptr);
        if (!section) {
            Write(plat::LogSeverity::Error, plat::format("Null section for scheduler {0} at z position {1}!",
                                                         NameOf(scheduler), BuildPosition.z));
            Working = false;
            co_return;
        }
        gamecore::DeterminismKey origin = Random->RandomOrigin();
        origin.Set(0.0f, BuildPosition.y, BuildPosition.z);
        Random->SetRandomOrigin(origin);
        co_await section->GetChunks(_newChunks, *Random);
        if (_newChunks.empty()) {
            Write(plat::LogSeverity::Error, plat::format("No chunk(s) found for section {0} at z position {1}!",
                                                         NameOf(section.try_get()), BuildPosition.z));
            Working = false;
            co_return;
        }
        // Reached only when the section yielded chunks, so one that yields none applies no
        // effects.
        if (section) section->Process(data, deltaTime);
    }
    for (std::size_t i = 0; i < _newChunks.size(); ++i) {
        Limiter->AdjustWait(*this, frontZ);
        LevelChunk_Old* instance = co_await SpawnChunkAsync(data, theme, *_newChunks[i], *Limiter);
        // The rest of the section's templates are given up with the scratch list, which is emptied
        // on exit.
        if (!instance) break;
        // Measured on the spawned instance rather than its template, as is the move of
        // BuildPosition, so the two advance by the same length.
        data.Get<gamecore::FloatData>(_settings->SpawnDistanceTag().Id()).Value += instance->EndAnchorPosition().z;
        auto& count = data.Get<gamecore::IntData>(_settings->SpawnChunkCountTag().Id()).Value;
        count = gamecore::WrappingAdd(count, 1);
        LastSpawned = plat::Handle<LevelChunk_Old>(instance);
    }
}

// Places a pooled instance at BuildPosition and lets it spawn its content. BuildPosition moves on
// only when the chunk is kept, so after a null result the next chunk goes to the same place.
plat::async::Task<LevelChunk_Old*> LevelGenerator::SpawnChunkAsync(gamecore::DataContainer& data,
                                                                   ThemeConfig_Old* theme,
                                                                   LevelChunk_Old& chunkTemplate,
                                                                   TimeLimiter& limiter) {
    LevelChunk_Old* spawned = gamecore::PoolManager::Spawn<LevelChunk_Old>(chunkTemplate.owner(), data);
    // Thrown outside the try below, so it leaves through BuildAsync and ends the whole pass,
    // cleanup included.
    if (!spawned)
        throw LevelDesignException("the chunk template " + chunkTemplate.owner().name() + " has no LevelChunk_Old");
    const plat::Handle<LevelChunk_Old> instance(spawned);
    spawned->transform().set_position(BuildPosition);
    gamecore::DeterminismKey origin = Random->RandomOrigin();
    origin.Set(0.0f, BuildPosition.y, BuildPosition.z);
    Random->SetRandomOrigin(origin);
    // The handlers only note the outcome, and the despawn waits until the handle has been tested.
    bool dropped = false;
    try {
        co_await spawned->Spawn(data, theme, plat::Vec3(0.0f), *Random, limiter);
    } catch (const plat::ArgumentNullException&) {
        Write(plat::LogSeverity::Log, "DataOwner null, despawning chunk");
        dropped = true;
    } catch (const plat::OperationCanceledException&) {
        Write(plat::LogSeverity::Log, "Operation cancelled, despawning chunk");
        dropped = true;
    } catch (...) {
        // Kept as placed and counted: the content spawned so far stays.
        plat::ConsoleSink::instance().write_exception(std::current_exception());
    }
    if (!instance) co_return nullptr;  // destroyed from outside meanwhile
    if (dropped) {
        gamecore::PoolManager::Despawn(spawned->owner());
        co_return nullptr;
    }
    // The advance and the listing happen together, which keeps _spawnedChunks in order of
    // placement; DespawnAsync relies on that order to stop early.
    BuildPosition += spawned->EndAnchorPosition();
    _spawnedChunks.push_back(instance);
    co_return spawned;
}

// Spawns a single component with its content and returns it, or null if it was destroyed while
// spawning. Unlike SpawnChunkAsync it catches nothing, so failures reach the caller.
plat::async::Task<BaseLevelComponent_Old*> LevelGenerator::SpawnLevelComponent(
    gamecore::DataContainer& data, ThemeConfig_Old* theme, BaseLevelComponent_Old& componentTemplate,
    TimeLimiter& limiter) {
    BaseLevelComponent_Old* spawned =
        gamecore::PoolManager::Spawn<BaseLevelComponent_Old>(componentTemplate.owner(), data);
    if (!spawned)
        throw LevelDesignException("the template " + componentTemplate.owner().name() + " has no level component");
    const plat::Handle<BaseLevelComponent_Old> instance(spawned);
    co_await spawned->Spawn(data, theme, plat::Vec3(0.0f), *Random, limiter);
    if (!instance) co_return nullptr;
    // A mirrored parent leaves colliders turned inside out; they are turned back.
    _tempColliders = spawned->owner().get_components_in_children<plat::Collider>(true);
    for (plat::Collider* collider : _tempColliders) {
        // Under a parent scaled -1 in x, a collider of local x 2 has world x -2; negating the
        // local value to -2 brings the world value to 2.
        if (collider->transform().lossy_scale().x >= 0.0f) continue;
        plat::Vec3 scale = collider->transform().local_scale();
        scale.x = -scale.x;
        collider->transform().set_local_scale(scale);
    }
    // Nothing is awaited between filling and clearing this shared list, so overlapping spawns
    // cannot mix their colliders.
    _tempColliders.clear();
    co_return spawned;
}

plat::async::Task<> LevelGenerator::DespawnAndReturn(BaseLevelComponent_Old& component) {
    const plat::Handle<BaseLevelComponent_Old> handle(&component);
    co_await component.Despawn(*Limiter);
    // The component may have been destroyed while its content was despawning, and then there is
    // nothing to give back to the pool.
    if (handle) gamecore::PoolManager::Despawn(component.owner());
}

// Removes at most one chunk and one component per call, which spreads the cost over passes.
plat::async::Task<> LevelGenerator::Cleanup(float targetZ) {
    Limiter->WaitTimeSpan = 0;
    // Needed before the loop, because entry.get() below is used without a test for a destroyed
    // chunk.
    DropDestroyed();
    for (const plat::Handle<LevelChunk_Old>& entry : _spawnedChunks) {
        LevelChunk_Old& chunk = entry.get();
        // Tests the far end, so a chunk at 460 of length 40 stays while the limit is 500 and goes
        // once the limit passes 500.
        if (!(chunk.transform().position().z + chunk.EndAnchorPosition().z < targetZ)) continue;
        const plat::Handle<LevelChunk_Old> removed = entry;
        co_await DespawnAndReturn(chunk);
        // Erases by a copy of the handle, since a reference into the vector would change as
        // elements shift. The loop must then end, because its iterators are no longer valid.
        std::erase(_spawnedChunks, removed);
        break;
    }
    for (const plat::Handle<BaseLevelComponent_Old>& entry : _spawnedComponents) {
        BaseLevelComponent_Old* component = entry.try_get();
        // Components are judged by their position alone, as they have no length.
        if (!component || !(component->transform().position().z < targetZ)) continue;
        const plat::Handle<BaseLevelComponent_Old> removed = entry;
        co_await DespawnAndReturn(*component);
        std::erase(_spawnedComponents, removed);
        break;
    }
}

void LevelGenerator::TearDown() { gamecore::TaskUtils::Run(TearDownAsync()); }

plat::async::Task<> LevelGenerator::TearDownAsync() {
    const std::shared_ptr<LevelGenerator> keep = weak_from_this().lock();
    Limiter->ReplaceTokenSource();
    Working = true;
    const ClearOnExit clear{Working};
    DropDestroyed();
    // One at a time off the front: a failure leaves the rest listed.
    while (!_spawnedChunks.empty()) {
        // The entry leaves the list only after its despawn has finished. The list is read afresh
        // each round, so no iterator is held across an await.
        const plat::Handle<LevelChunk_Old> next = _spawnedChunks.front();
        if (LevelChunk_Old* chunk = next.try_get()) co_await DespawnAndReturn(*chunk);
        std::erase(_spawnedChunks, next);
    }
    while (!_spawnedComponents.empty()) {
        const plat::Handle<BaseLevelComponent_Old> next = _spawnedComponents.front();
        if (BaseLevelComponent_Old* component = next.try_get()) co_await DespawnAndReturn(*component);
        std::erase(_spawnedComponents, next);
    }
    _toSpawnChunks.clear();
}

plat::async::Task<> LevelGenerator::DespawnAsync(plat::Vec3 from, const DespawnThemedSpawnConfig* config,
                                                 float maxDistanceZ, TimeLimiter& limiter) {
    const std::shared_ptr<LevelGenerator> keep = weak_from_this().lock();
    while (Working) co_await plat::async::delay(std::chrono::milliseconds(10));
    Working = true;
    const ClearOnExit clear{Working};
    Limiter->WaitTimeSpan = 0;
    DropDestroyed();
    // Walks a copy, so the loop does not depend on the member list staying unchanged across the
    // awaits. The chunks themselves stay listed; only their content within the range is despawned.
    const std::vector<plat::Handle<LevelChunk_Old>> chunks = _spawnedChunks;
    for (const plat::Handle<LevelChunk_Old>& entry : chunks) {
        LevelChunk_Old* chunk = entry.try_get();
        if (!chunk) continue;
        const float start = chunk->transform().position().z;
        // With from.z 100 and a reach of 50, a chunk starting at 160 ends the walk, as later ones
        // lie further ahead.
        if (start > from.z + maxDistanceZ) break;
        // The second test takes in the chunk that from.z falls inside: one from 80 to 120 counts,
        // one from 40 to 100 does not.
        if (start >= from.z || start + chunk->EndAnchorPosition().z > from.z)
            co_await chunk->Despawn(from, maxDistanceZ, config, chunk, limiter);
    }
}

void LevelGenerator::DropDestroyed() {
    std::erase_if(_spawnedChunks, [](const plat::Handle<LevelChunk_Old>& chunk) { return !chunk; });
    std::erase_if(_spawnedComponents, [](const plat::Handle<BaseLevelComponent_Old>& component) { return !component; });
}

LevelChunk_Old* LevelGenerator::GetChunk(float z) const {
    for (const plat::Handle<LevelChunk_Old>& entry : _spawnedChunks)
        if (LevelChunk_Old* chunk = entry.try_get(); chunk && Contains(*chunk, z)) return chunk;
    return nullptr;
}

// Gives 30 for z 130 in a chunk that starts at 100, and 0 when no spawned chunk holds z.
float LevelGenerator::GetOffsetInCurrentChunk(float z) const {
    const LevelChunk_Old* chunk = GetChunk(z);
    return chunk ? z - chunk->transform().position().z : 0.0f;
}

// Pairs each chunk ahead of z with its start, spawned ones first and then queued ones. Queued
// entries are templates without a place yet, so their starts are predicted by laying their lengths
// end to end.
std::vector<std::pair<LevelChunk_Old*, float>> LevelGenerator::GetChunks(float z, bool includeCurrent) const {
    std::vector<std::pair<LevelChunk_Old*, float>> chunks;
    float end = 0.0f;
    for (const plat::Handle<LevelChunk_Old>& entry : _spawnedChunks) {
        LevelChunk_Old* chunk = entry.try_get();
        if (!chunk) continue;
        const float start = chunk->transform().position().z;
        if ((includeCurrent && Contains(*chunk, z)) || z < start) chunks.emplace_back(chunk, start);
        // Carries the end of the last live spawned chunk into the queue loop; with none spawned
        // the prediction starts at 0.
        end = start + chunk->EndAnchorPosition().z;
    }
    for (const plat::Handle<LevelChunk_Old>& entry : _toSpawnChunks) {
        LevelChunk_Old* chunk = entry.try_get();
        if (!chunk) continue;
        const float length = chunk->EndAnchorPosition().z;
        // Here end is the predicted start. After a spawned end of 40, queued lengths 60 and 50
        // start at 40 and 100; for z 50 the first is included only with includeCurrent, the second
        // either way.
        if (z < end || (includeCurrent && end <= z && z < end + length)) chunks.emplace_back(chunk, end);
        end += length;
    }
    return chunks;
}

plat::Vec3 LevelGenerator::GetChunkPosition(float z, bool includeCurrent) const {
    for (const plat::Handle<LevelChunk_Old>& entry : _spawnedChunks) {
        LevelChunk_Old* chunk = entry.try_get();
        if (!chunk) continue;
        const plat::Vec3 position = chunk->transform().position();
        if ((includeCurrent && Contains(*chunk, z)) || position.z > z) return position;
    }
    for (const auto& [chunk, start] : GetChunks(z, includeCurrent)) {
        // Only queued templates count here, because the loop above has already looked for a
        // spawned match. Their predicted place has just a z, so x and y are 0.
        if (std::find(_toSpawnChunks.begin(), _toSpawnChunks.end(), plat::Handle<LevelChunk_Old>(chunk)) !=
            _toSpawnChunks.end())
            return plat::Vec3(0.0f, 0.0f, start);
    }
    Write(plat::LogSeverity::Warning, plat::format("No chunk found at {0}", z));
    return plat::Vec3(0.0f);
}

// Compares either the instance's own id or that of the prefab it was pooled from. Several chunks
// can share a prefab, and then the first in the list wins; no match gives zero.
plat::Vec3 LevelGenerator::GetChunkByInstanceId(plat::InstanceId instanceId, bool useTemplateId) const {
    for (const plat::Handle<LevelChunk_Old>& entry : _spawnedChunks) {
        LevelChunk_Old* chunk = entry.try_get();
        if (!chunk) continue;
        const plat::SceneObject* object = &chunk->owner();
        if (useTemplateId) object = gamecore::PoolManager::GetPrefab(chunk->owner());
        if (object && object->instance_id() == instanceId) return chunk->transform().position();
    }
    return plat::Vec3(0.0f);
}

// Destroyed entries are skipped but not removed, so the result can be shorter than the list.
std::vector<LevelChunk_Old*> LevelGenerator::SpawnedChunks() const {
    std::vector<LevelChunk_Old*> chunks;
    for (const plat::Handle<LevelChunk_Old>& entry : _spawnedChunks)
        if (LevelChunk_Old* chunk = entry.try_get()) chunks.push_back(chunk);
    return chunks;
}

std::vector<LevelChunk_Old*> LevelGenerator::QueuedChunks() const {
    std::vector<LevelChunk_Old*> chunks;
    for (const plat::Handle<LevelChunk_Old>& entry : _toSpawnChunks)
        if (LevelChunk_Old* chunk = entry.try_get()) chunks.push_back(chunk);
    return chunks;
}

}  // namespace zarn::runner
