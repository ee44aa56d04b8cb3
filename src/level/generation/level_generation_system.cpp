/*
 * Keeps the track filled ahead of the current z and clears it behind. Each run follows one order
 * per generation: adopt a newly loaded theme, update the scheduler's sections, lay one section's
 * chunks if too little lies ahead, then remove what has been passed. Each chunk placed also gets
 * scenery from the theme's district over the same stretch. Chunks and scenery share the
 * generation's pool and its list of active objects, while the skyline belongs to the system and
 * changes with the theme.
 */
#include "level/generation/level_generation_system.hpp"

#include <exception>
#include <string>
#include <utility>

#include "core/log/logs.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/environment/environment_chunk_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/events/level_chunk_event.hpp"
#include "level/model/pool/pool.hpp"
#include "level/model/sections/level_scheduler.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/model/configs/theme_config.hpp"

namespace zarn::tubeway2 {

namespace {

const plat::Vec3 Forward(0.0f, 0.0f, 1.0f);

// A theme at the root of its chain without a skyline or district throws when asked for it; the
// track then goes without it.
template <class Read>
auto ReadOrReport(const ThemeConfig& theme, const char* what, Read read) -> decltype(read(theme)) {
    // A reader that throws and one that returns null look alike to the caller; only the throw is
    // logged.
    try {
        return read(theme);
    } catch (const std::exception& e) {
        common::Logs::LevelGeneration().ErrorFormat("The theme {0} lends no {1}, the track goes without: {2}",
                                                    theme.name(), what, e.what());
        return nullptr;
    }
}

}  // namespace

// The randomizer is made once here and shared with the generation that init creates, so both hold
// the same sequence of draws.
LevelGenerationSystem::LevelGenerationSystem(common::Log logger,
                                             plat::Handle<PlayerMovementConfig> playerMovementConfig,
                                             plat::Handle<PickupSpawnConfig> pickupSpawnConfig, std::int32_t randomSeed)
    : _logger(std::move(logger)),
      _levelGenerationData(std::move(playerMovementConfig), std::move(pickupSpawnConfig)),
      _randomizer(std::make_shared<common::DeterministicRandomizer>(std::make_shared<std::vector<std::int32_t>>(4, 0),
                                                                    randomSeed)) {}

void LevelGenerationSystem::init(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    // Set whenever the system starts, so content walks never see a world it has not been given.
    _levelGenerationData.World = &world;
    _levelGenerationData.SharedData = &*_shared;
    // A generation that already exists is kept with its track and pool, and a second one is not
    // added.
    if (_levels->empty()) {
        LevelGenerationComponent& level = _levelComponents->add(world.new_entity());
        level.Randomizer = _randomizer;
        level.LastSpawnedZ = 0.0f;
        level.IsPreSpawned = true;
        level.Pool = std::make_shared<Pool>();
        ChangeThemeConfig(level);
    }
    // Kept across later starts. LayScenery uses it as the parent of its pieces without testing it,
    // so init has to come first.
    if (!_environmentRoot) _environmentRoot = plat::Engine::current().create_object("EnvironmentRoot");
}

// Adopts a theme once its handle has a result; until then the previous theme and skyline stay in
// use. Called every run, it costs little when the theme is unchanged.
void LevelGenerationSystem::ChangeThemeConfig(LevelGenerationComponent& level) {
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity e : _themes) {
        ThemeConfig* theme = _themeComponents->get(e).ThemeConfigHandle.result();
        if (!theme || theme == _levelGenerationData.ThemeConfig.try_get()) continue;
        // The old skyline goes first, so that its uses are released on the theme that lent them.
        if (plat::SceneObject* old = _skyline.try_get()) {
            if (BaseLevelData* node = old->get_component<BaseLevelData>()) node->Despawn(world, level);
            old->destroy();
        }
        _skyline.reset();
        // Set before the new skyline spawns, because themed nodes inside it read their theme from
        // this data.
        _levelGenerationData.ThemeConfig = theme;
        // The new theme may have a district where the old one had none, so LayScenery asks again.
        _reportedNoDistrict = false;
        // All generations switch together. A later call for another generation in the same run
        // finds the theme already current and does not build the skyline twice.
        for (const plat::ecs::Entity g : _levels) _levelComponents->get(g).ThemeConfig = theme;
        if (const BaseLevelData* skyline =
                ReadOrReport(*theme, "skyline", [](const ThemeConfig& t) { return t.Skyline(); })) {
            // Instantiated outside the pool, which is why the replaced skyline is destroyed above
            // and not returned.
            plat::SceneObject& instance = plat::Engine::current().instantiate(skyline->owner());
            _skyline = instance;
            if (BaseLevelData* node = instance.get_component<BaseLevelData>())
                node->Spawn(plat::Vec3(0.0f), _levelGenerationData, level);
        }
    }
}

void LevelGenerationSystem::run(plat::ecs::Systems&) {
    const plat::ecs::Entity schedulerEntity = _schedulers->first();
    // A negative entity means that no scheduler exists yet.
    if (schedulerEntity < 0) return;
    LevelSchedulerConfig* config = _schedulerComponents->get(schedulerEntity).Config.try_get();
    LevelScheduler* scheduler = config ? config->LevelScheduler() : nullptr;
    if (!scheduler) return;
    // Refreshed before any chunk spawns, so content sees the tags of the scheduler now in charge.
    _levelGenerationData.RepeatedTags = config->RepeatedListTags();

    for (const plat::ecs::Entity e : _levels) {
        LevelGenerationComponent& level = _levelComponents->get(e);
        ChangeThemeConfig(level);
        scheduler->UpdateSections(level, *_shared);
        // A missing section ends the whole run: the removal of passed chunks and the remaining
        // generations wait for the next one.
        if (!Generate(level, *scheduler)) return;
        DespawnPassedChunks(level);
    }
}

bool LevelGenerationSystem::Generate(LevelGenerationComponent& level, LevelScheduler& scheduler) {
    // With track laid to z 100 and the current z at 70, 30 lies ahead, and more is laid only if
    // that is less than SpawnDistanceZ. A call lays one section at most, so a long gap fills over
    // several runs.
    if (!(level.LastSpawnedZ - level.CurrentZ < SpawnDistanceZ)) return true;
    // Themed content needs a theme to resolve its templates.
    if (!_levelGenerationData.ThemeConfig) {
        if (!_reportedNoTheme) common::Logs::LevelGeneration().Warning(NoThemeMessage);
        // Keeps the warning to one until a theme has been seen again.
        _reportedNoTheme = true;
        return true;
    }
    _reportedNoTheme = false;

    BaseSectionOf<LevelChunkData>* section = scheduler.GetSection(level, *_shared);
    if (!section) {
        plat::ConsoleSink::instance().write(plat::LogSeverity::Error, ClassName,
                                            plat::format(NullSectionMessage, scheduler.owner().name(), level.CurrentZ));
        return false;
    }
    _newChunks.clear();
    section->GetChunks(level, _newChunks);
    // Processed after its chunks are chosen and before they are placed: the choice does not see
    // what this step changes, but the chunks' content does.
    section->Process(level, *_shared);
    for (const plat::Handle<LevelChunkData>& chunk : _newChunks) PlaceChunk(level, chunk, *section);
    _newChunks.clear();
    return true;
}

void LevelGenerationSystem::PlaceChunk(LevelGenerationComponent& level, const plat::Handle<LevelChunkData>& chunk,
                                       const BaseSection& section) {
    const LevelChunkData* template_ = chunk.try_get();
    if (!template_) {
        common::Logs::LevelGeneration().Error("Section " + section.owner().name() +
                                              " lists a missing level chunk; it is left out");
        return;
    }
    // A template never follows itself, within a section or across two.
    if (chunk == level.LastSpawned) return;
    // Recorded before the spawn is tried, so a template that fails is not tried again right after
    // itself.
    level.LastSpawned = chunk;

    // These three record how far the placing got, and the handler below undoes just that much.
    plat::SceneObject* object = nullptr;
    LevelChunkData* instance = nullptr;
    bool announced = false;
    try {
        object = &level.Pool->Spawn(template_->owner());
        instance = object->get_component<LevelChunkData>();
        if (!instance) {
            // The copy lost the chunk's root (its type could not be copied): nothing to place.
            common::Logs::LevelGeneration().Error("The copy of the chunk template " + template_->owner().name() +
                                                  " has no LevelChunkData; the chunk is left out");
            level.Pool->Despawn(*object);
            return;
        }
        instance->Spawn(Forward * level.LastSpawnedZ, _levelGenerationData, level);
        _shared->Events.Push(LevelChunkEvent(instance->owner(), true));
        announced = true;
        // Advanced only after the content has spawned, so a chunk whose spawn throws leaves no
        // gap. With the track at z 120 and an end anchor at 30, the next chunk starts at 150.
        level.LastSpawnedZ += template_->EndAnchorPosition().z;
        level.ActiveObjects.emplace_back(instance->owner());
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        const common::Log& log = common::Logs::LevelGeneration();
        log.Warning("Chunk Spawn " + (object ? object->name() : template_->owner().name()) + " encountered an error:");
        log.WarningFormat(" - Type: {0}", plat::type_name_of(failure));
        log.Warning(" - Message: " + plat::message_of(failure));
        // Listeners of the spawn event must hear that the chunk is gone again.
        if (announced) _shared->Events.Push(LevelChunkEvent(*object, false));
        // With a chunk component, content may already have spawned and has to be despawned;
        // without one, only the bare copy goes back.
        if (instance) ReleaseFailedChunk(level, *instance);
        else if (object) level.Pool->Despawn(*object);
        return;
    }
    // Reached only by chunks that were placed, so failed or skipped ones are neither counted nor
    // given scenery.
    level.ChunkSpawnCount += 1;
    LayScenery(level, *template_);
}

// What the chunk spawned before it failed goes back too, or its entities, pooled instances and
// theme uses would outlive it.
void LevelGenerationSystem::ReleaseFailedChunk(LevelGenerationComponent& level, LevelChunkData& instance) {
    try {
        // A second failure is caught here, so the copy still reaches the pool and the run goes on.
        instance.Despawn(*_world, level);
    } catch (...) {
        common::Logs::LevelGeneration().Warning("Despawning the failed chunk " + instance.owner().name() +
                                                " failed as well:");
        common::Logs::LevelGeneration().Exception(std::current_exception());
    }
    level.Pool->Despawn(instance.owner());
}

void LevelGenerationSystem::LayScenery(LevelGenerationComponent& level, const LevelChunkData& chunk) {
    const ThemeConfig* theme = _levelGenerationData.ThemeConfig.try_get();
    if (!theme || _reportedNoDistrict) return;
    EnvironmentDistrict* district =
        ReadOrReport(*theme, "environment district", [](const ThemeConfig& t) { return t.EnvironmentDistrict(); });
    // A null answer is final only for a theme without a parent; otherwise the next chunk asks
    // again.
    _reportedNoDistrict = district == nullptr && !theme->_parentTheme;
    if (!district) return;
    const plat::Handle<EnvironmentSubDistrict> picked = district->PickSubDistrict(level, *_shared, _lastSubDistrict);
    EnvironmentSubDistrict* sub = picked.try_get();
    if (!sub) return;

    _environmentChunks.clear();
    sub->GetChunks(level, _environmentChunks);
    sub->Process(level, *_shared);
    // LastSpawnedZ already includes this chunk, so its length is taken off again: 150 - 30 puts
    // the first piece at 120, level with the chunk's start.
    float z = level.LastSpawnedZ - chunk.EndAnchorPosition().z;
    for (const EnvironmentChunk& piece : _environmentChunks) {
        if (const EnvironmentChunkData* data = piece.ChunkData.try_get()) {
            plat::SceneObject& object = level.Pool->Spawn(data->owner(), &_environmentRoot->transform());
            object.transform().set_position(Forward * z);
            object.transform().set_rotation(plat::quat_identity());
            if (auto* instance = object.get_component<EnvironmentChunkData>())
                instance->Spawn(Forward * z, _levelGenerationData, level);
            level.ActiveObjects.emplace_back(object);
        }
        // A piece without data places nothing but still takes up its length, leaving a stretch
        // without scenery.
        z += piece.ChunkWorldLength();
    }
    // Handed to the next pick as the previous choice; a pick that yields nothing leaves it
    // unchanged.
    _lastSubDistrict = picked;
    _environmentChunks.clear();
}

// The tear-down list holds templates of a replaced theme beside the scenery instances that
// still stand on the track. A template whose last copy has gone with a chunk is torn down and
// leaves the list, so that the replaced theme can be released once the list is empty.
void LevelGenerationSystem::TearDownUnusedTemplates(LevelGenerationComponent& level) {
    std::erase_if(level.TearDownObjects, [&](const plat::Handle<plat::SceneObject>& entry) {
        const plat::SceneObject* listed = entry.try_get();
        // A template that is already gone needs no tear-down, so its entry is just dropped.
        if (!listed) return true;
        if (listed->is_in_scene()) return false;  // a scenery instance, removed when it despawns
        const Pool::PoolContainer* container = level.Pool->FindContainer(*listed);
        // Copies still on the track keep the template listed; a later chunk removal checks it
        // again.
        if (container && !container->ActiveInstances.empty()) return false;
        level.Pool->TearDown(*listed);
        return true;
    });
}

// Walks the active objects by index. After an erase the index stays, since the next object has
// moved into that slot. The placed roots are kept by the same index, so each erase must be made in
// both lists or the later roots would belong to the wrong objects.
void LevelGenerationSystem::DespawnPassedChunks(LevelGenerationComponent& level) {
    plat::ecs::World& world = *_world;
    auto& objects = level.ActiveObjects;
    for (std::size_t i = 0; i < objects.size();) {
        plat::SceneObject* object = objects[i].try_get();
        if (!object) {
            // Destroyed behind the generation's back: nothing is left to return.
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            _placedRoots.Erase(i);
            continue;
        }
        const PlacedRoots::Roots roots = _placedRoots.Of(i, *object);
        if (LevelChunkData* chunk = roots.Chunk) {
            // A chunk goes once the current z is more than DespawnUnitDelay beyond its end: ending
            // at 150, with the current z at 160, it goes if the delay is below 10.
            if (!(level.CurrentZ > chunk->EndAnchorWorldPosition().z + DespawnUnitDelay)) {
                ++i;
                continue;
            }
            _shared->Events.Push(LevelChunkEvent(*object, false));
            chunk->Despawn(world, level);
            level.Pool->Despawn(*object);
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            _placedRoots.Erase(i);
            if (!level.TearDownObjects.empty()) chunk->TearDown(world, level.TearDownObjects);
            TearDownUnusedTemplates(level);
        } else if (EnvironmentChunkData* scenery = roots.Scenery) {
            if (!(level.CurrentZ > scenery->EndAnchorWorldPosition().z + DespawnUnitDelay)) {
                ++i;
                continue;
            }
            scenery->Despawn(world, level);
            level.Pool->Despawn(*object);
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            _placedRoots.Erase(i);
            auto& tearDown = level.TearDownObjects;
            for (auto it = tearDown.begin(); it != tearDown.end(); ++it) {
                // Only the listed instance itself is torn down after its return; other scenery
                // stays pooled for reuse. The loop stops after the erase, which invalidates its
                // iterator.
                if (it->try_get() != object) continue;
                level.Pool->TearDown(*object);
                tearDown.erase(it);
                break;
            }
        } else {
            // An object with neither root is not removed by distance and stays until the track is
            // cleared.
            ++i;
        }
    }
    // Objects taken off the list elsewhere, as when the track is cleared, would otherwise leave
    // roots beyond its end.
    _placedRoots.Truncate(objects.size());
}

}  // namespace zarn::tubeway2
