/*
 * Changes themes and drives the shader blends that go with them. A change request becomes an
 * entity with a running load; once the load is done, that entity takes the active mark and the
 * replaced theme is torn down, at once in the menu or step by step in the run. Load has to finish
 * before init, which makes the light and blend entities the later steps write through. The steps
 * hand work to one another through marks on entities, the shared events and _queuedPositionBlends.
 */
#include "presentation/themes/theme_system.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "level/model/content/base_level_data.hpp"
#include "level/model/environment/environment_chunk_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/render/light.hpp"
#include "presentation/model/configs/global_shader_config.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/events/global_shader_config_override_event.hpp"
#include "presentation/model/events/theme_config_changed_event.hpp"
#include "presentation/model/events/theme_config_changing_event.hpp"

namespace zarn::tubeway2 {

namespace {

using plat::ecs::Entity;

// Wraps the themes for the random list in their given order; a theme listed twice is entered
// twice.
std::vector<std::shared_ptr<const IWeightedRandom<ThemeConfigAssetReference>>> Weighted(
    const std::vector<ThemeConfigNamedReference>& all) {
    std::vector<std::shared_ptr<const IWeightedRandom<ThemeConfigAssetReference>>> weighted;
    for (const ThemeConfigNamedReference& theme : all)
        weighted.push_back(std::make_shared<ThemeConfigReferenceWeighted>(theme.Reference));
    return weighted;
}

// Compares the asset ids, so two references can be matched before either of them is loaded.
bool SameTheme(const ThemeConfigAssetReference& a, const ThemeConfigAssetReference& b) { return a.guid() == b.guid(); }

// The theme's base shader values; none when its chain has no base set.
const GlobalShaderValues* BaseValuesOf(const ThemeConfig& theme) {
    // Tag 0 asks for the base set. The result points into the config, and the callers copy the
    // values out instead of keeping the pointer.
    const GlobalShaderConfig* config = theme.GetGlobalShaderConfig(common::DataTag(0));
    return config ? &config->Values : nullptr;
}

// Releases what the entity's theme component loaded and deletes the component, and with it an
// entity that holds nothing else.
void Release(plat::ecs::World& world, Entity theme) {
    // The entity must hold a theme component. The deletion comes last, because the reference
    // points at the component that it removes.
    ThemeConfigComponent& component = world.pool<ThemeConfigComponent>().get(theme);
    component.AssetReference.release();
    component.ThemeConfigHandle.release();
    world.pool<ThemeConfigComponent>().del(theme);
}

}  // namespace

// The random list is built from _allThemes and _tempRandomizer. Members are initialised in the
// order of their declaration, so both must stay declared ahead of it.
ThemeSystem::ThemeSystem(common::Log logger, ThemeConfigNamedReference initial,
                         const std::vector<ThemeConfigNamedReference>& all, bool isRunState)
    : _logger(std::move(logger)),
      _themeConfigAssetReference(std::move(initial)),
      _isRunState(isRunState),
      _allThemes(Weighted(all)),
      _tempRandomizer(std::make_shared<common::DeterministicRandomizer>(
          std::make_shared<std::vector<std::int32_t>>(4, 0), RandomSeed)),
      _randomThemeConfigList(_allThemes, _tempRandomizer) {}

plat::async::Task<> ThemeSystem::Load(plat::ecs::Systems&) {
    // An active theme is kept as it is, so a second theme system or a repeated Load starts no
    // further load.
    if (!_active->empty()) co_return;
    plat::ecs::World& world = *_world;
    const Entity entity = world.new_entity();
    ThemeConfigComponent& theme = _themeComponents->add(entity);
    theme.AssetReference = _themeConfigAssetReference.Reference;
    theme.ThemeConfigHandle = theme.AssetReference.load_async();
    // The coroutine waits on its own copy of the handle: the component it came from lies in a pool
    // that other code can change during the wait.
    plat::LoadHandle<ThemeConfig> handle = theme.ThemeConfigHandle;
    try {
        co_await handle;
    } catch (...) {
        // Without this the entity would stay behind with a failed load, and init would find it and
        // throw. The error still goes on to the caller.
        Release(world, entity);
        throw;
    }
}

void ThemeSystem::init(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    for (const Entity e : _themes) {
        // Asked again for each entity: once the first theme has the active mark, any further one
        // is passed over, and no second light or blend entity is made.
        if (_active->empty()) {
            const ThemeConfigComponent& component = _themeComponents->get(e);
            ThemeConfig* theme = component.ThemeConfigHandle.result();
            if (!theme)
                throw plat::InvalidOperationException("The theme " + component.AssetReference.guid() +
                                                      " is not loaded: " + component.ThemeConfigHandle.error());
            // A theme that reports a problem stops init here, before its light is instantiated or
            // any mark is added.
            if (const std::string problem = theme->ActivationProblem(); !problem.empty())
                throw plat::InvalidOperationException(problem);
            const GlobalShaderValues* base = BaseValuesOf(*theme);
            plat::Light* light = theme->LightPrefab()->instantiate().get_component_in_children<plat::Light>(true);
            world.pool<ActiveThemeConfigComponent>().add(e);
            world.pool<LightComponent>().add(world.new_entity()).Light = light;
            // All three sets are the base values, so the first blend runs between equal ends and
            // changes nothing that can be seen.
            _blendComponents->add(world.new_entity()) =
                ThemeShaderBlendValuesComponent(*base, *base, *base, InitialBlendTime);
        }
        // This also runs when a theme was active before this init, so the current blend target is
        // written to the lights again.
        for (const Entity b : _shaderBlend)
            for (plat::Light* light : Lights()) _blendComponents->get(b).BlendTo.UpdateShaderProperties(*light);
    }
}

void ThemeSystem::run(plat::ecs::Systems&) {
    // Bad content met here is reported and skipped; the frame goes on.
    const std::pair<const char*, void (ThemeSystem::*)()> steps[] = {
        {"HandleThemeChanging", &ThemeSystem::HandleThemeChanging},
        {"HandleThemeLoading", &ThemeSystem::HandleThemeLoading},
        {"HandleThemeTearDown", &ThemeSystem::HandleThemeTearDown},
        {"HandleShadersValues", &ThemeSystem::HandleShadersValues},
    };
    // Each step has its own try, so a failed change or load does not stop the blend of this frame.
    // The order lets work pass through quickly: a load that is done at once is activated in the
    // frame of its request, and a blend it starts takes its first step in that frame too.
    for (const auto& [name, step] : steps) {
        try {
            (this->*step)();
        } catch (...) {
            _logger.ErrorFormat("{0}.{1} failed:", ClassName, name);
            _logger.Exception(std::current_exception());
        }
    }
}

// Releases just the themes already marked for tear-down; the active theme, its light and the blend
// entity stay.
void ThemeSystem::destroy(plat::ecs::Systems&) {
    try {
        HandleThemeTearDown();
    } catch (...) {
        _logger.ErrorFormat("{0}.HandleThemeTearDown failed:", ClassName);
        _logger.Exception(std::current_exception());
    }
}

void ThemeSystem::HandleThemeChanging() {
    const auto [requested, request] = _shared->Events.Last<ThemeConfigChangingEvent>();
    if (!requested) return;
    plat::ecs::World& world = *_world;
    // The targets are gathered first and their entities made afterwards, so nothing is added to
    // the world while the active themes are being walked.
    std::vector<ThemeConfigAssetReference> loads;
    for (const Entity e : _active) {
        const ThemeConfigAssetReference& active = _themeComponents->get(e).AssetReference;
        std::optional<ThemeConfigAssetReference> target = request.ThemeConfig;
        // The draw replaces the requested theme even when it comes back empty; then, as with a
        // target equal to the active theme, no load is started.
        if (request.RandomizeThemeConfigs) target = DrawTheme(active, request.ExcludeThemes);
        if (target && !SameTheme(*target, active)) loads.push_back(std::move(*target));
    }
    for (ThemeConfigAssetReference& target : loads) {
        const Entity e = world.new_entity();
        ThemeConfigComponent& theme = _themeComponents->add(e);
        theme.AssetReference = std::move(target);
        theme.ThemeConfigHandle = theme.AssetReference.load_async();
        // HandleThemeLoading finds the entity by this mark; without it the loaded theme would not
        // be taken up.
        world.pool<LoadingThemeConfigComponent>().add(e);
    }
}

std::optional<ThemeConfigAssetReference> ThemeSystem::DrawTheme(
    const ThemeConfigAssetReference& active, const std::vector<ThemeConfigAssetReference>& excluded) {
    // With themes A, B and C, A active and B excluded, A and B are passed over and C is returned
    // within three draws. With C excluded as well, the three draws end in the warning and an empty
    // result, and the active theme stays.
    const std::int32_t themes = _randomThemeConfigList.Count();
    // One cycle of the no-repeat list offers every theme once.
    for (std::int32_t draw = 0; draw < std::max(themes, 1); ++draw) {
        ThemeConfigAssetReference drawn = _randomThemeConfigList.Next();
        // A lone theme is returned without a test; HandleThemeChanging drops it if it is the
        // active one.
        if (themes < 2) return drawn;
        const bool isExcluded = std::any_of(excluded.begin(), excluded.end(),
                                            [&](const ThemeConfigAssetReference& e) { return SameTheme(e, drawn); });
        if (!SameTheme(drawn, active) && !isExcluded) return drawn;
    }
    _logger.WarningFormat("No theme to change to: each of the {0} themes is the active one or excluded; {1} stays",
                          themes, active.guid());
    return std::nullopt;
}

void ThemeSystem::HandleThemeLoading() {
    // Most frames load no theme: their pools need not be looked up.
    if (_loading->empty()) return;
    plat::ecs::World& world = *_world;
    auto& loadingMarks = world.pool<LoadingThemeConfigComponent>();
    auto& activeMarks = world.pool<ActiveThemeConfigComponent>();
    // Collected first, because the loop below deletes the loading marks that this filter is made
    // of.
    std::vector<Entity> finished;
    for (const Entity e : _loading)
        if (_themeComponents->get(e).ThemeConfigHandle.is_done()) finished.push_back(e);

    for (const Entity e : finished) {
        // Removed before the result is looked at, so a failed load is reported once and not met
        // again in the next frame.
        loadingMarks.del(e);
        ThemeConfigComponent& loaded = _themeComponents->get(e);
        const ThemeConfig* newTheme = loaded.ThemeConfigHandle.result();
        if (!newTheme) {
            _logger.ErrorFormat("The theme {0} could not be loaded, the active theme stays: {1}",
                                loaded.AssetReference.guid(), loaded.ThemeConfigHandle.error());
            Release(world, e);
            continue;
        }
        // A copy, since the active marks are deleted inside the loop. It is taken anew for each
        // finished load: if two end in the same frame, the second replaces the first and stays
        // active.
        std::vector<Entity> replaced(_active->entities().begin(), _active->entities().end());
        for (const Entity old : replaced) {
            const GlobalShaderValues* base = BaseValuesOf(*newTheme);
            if (!base)
                _logger.ErrorFormat("The theme {0} has no base shader values (tag 0) in its chain; the values stay",
                                    newTheme->name());
            for (const Entity g : _levelGeneration) {
                if (!base) break;
                // In the run the new look is tied to the level's LastSpawnedZ at this moment. If
                // that is 120, the blend waits until a player's Z is 120 or more.
                const float z = _isRunState ? _levelComponents->get(g).LastSpawnedZ : 0.0f;
                for (const Entity b : _shaderBlend) {
                    ThemeShaderBlendValuesComponent& blend = _blendComponents->get(b);
                    // A blend still waiting for an earlier theme is dropped, so the latest theme's
                    // values are the ones that come.
                    _queuedPositionBlends.clear();
                    // Set at once, even while the blend waits.
                    blend.BaseValues = *base;
                    if (_isRunState) {
                        _queuedPositionBlends.push_back(
                            {z, ThemeShaderBlendValuesComponent(blend.BlendFrom, *base, *base, SwitchBlendTime)});
                    } else {
                        // No player stands anywhere on the home screen: the new look comes at once.
                        const GlobalShaderValues from = blend.BlendTo;
                        // The start values are a copy, as the call overwrites BlendTo in the blend
                        // components.
                        BeginShaderValuesBlend(from, *base, SwitchBlendTime);
                    }
                }
            }
            // In the menu this call deletes the old theme's component; the active mark still holds
            // the entity until the next line removes it. In the run the component stays, together
            // with a tear-down mark.
            TeardownPooledAssets(world, e, old, old);
            activeMarks.del(old);
        }
        // Given after the old marks are gone, so that a single theme is active when the steps that
        // follow run.
        activeMarks.add(e);
        _shared->Events.Push(ThemeConfigChangedEvent{});
    }
}

void ThemeSystem::TeardownPooledAssets(plat::ecs::World& world, Entity newTheme, Entity oldTheme, Entity active) {
    for (const Entity g : _levelGeneration) {
        LevelGenerationComponent& level = _levelComponents->get(g);
        if (!_isRunState) {
            // The first level's round releases the old theme. The test keeps a further level from
            // asking for a component that no longer exists.
            if (_themeComponents->has(oldTheme)) TearDownInMenu(world, oldTheme, level);
            continue;
        }
        // Environment chunks are put on the tear-down list and not removed here; objects that are
        // gone and other kinds of active objects are left off it.
        for (const plat::Handle<plat::SceneObject>& object : level.ActiveObjects)
            if (const plat::SceneObject* o = object.try_get(); o && o->get_component<EnvironmentChunkData>())
                level.TearDownObjects.push_back(object);
        ThemeConfig* oldConfig = _themeComponents->get(oldTheme).ThemeConfigHandle.result();
        ThemeConfig* newConfig = _themeComponents->get(newTheme).ThemeConfigHandle.result();
        // A prefab in use is queued when the new theme has none under the same tag. If the old
        // theme uses tags 3 and 5 and the new one has 5, just the prefab of tag 3 is queued.
        if (oldConfig && newConfig) {
            // Asked without counting: a use counted here would never be given back.
            for (const ThemedReference& used : oldConfig->GetReferencedPrefabsInUse())
                if (!newConfig->FindReferencedPrefab(used.ReferenceTag) && used.Prefab && used.Prefab->root())
                    level.TearDownObjects.emplace_back(*used.Prefab->root());
        }
        // The old theme stays loaded while its objects wait on the list; HandleThemeTearDown
        // releases it later by this mark. The test keeps a second level from adding the mark
        // twice.
        auto& marks = world.pool<TearDownThemeConfigComponent>();
        if (!marks.has(active)) marks.add(active);
    }
}

void ThemeSystem::TearDownInMenu(plat::ecs::World& world, Entity theme, LevelGenerationComponent& level) {
    auto& objects = level.ActiveObjects;
    // Walks from the back, so that erasing an entry does not shift those still to come. With three
    // entries i takes 2, 1 and 0, and an empty list ends at once without an unsigned underflow.
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (plat::SceneObject* object = objects[i].try_get()) {
            if (BaseLevelData* data = object->get_component<BaseLevelData>()) {
                // The data is a component of the object, so its own Despawn has to run before the
                // pool takes the object back and tears it down.
                data->Despawn(world, level);
                level.Pool->Despawn(*object);
                level.Pool->TearDown(*object);
            }
        }
        // Dead handles and objects without level data are dropped from the list too, but do not go
        // through the pool.
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Puts the level back to its start, with nothing counted as spawned.
    level.LastSpawnedZ = 0.0f;
    level.CurrentZ = 0.0f;
    level.LastSpawned.reset();
    level.IsPreSpawned = false;

    if (ThemeConfig* old = _themeComponents->get(theme).ThemeConfigHandle.result()) {
        const EnvironmentDistrict* district = nullptr;
        // Caught here so that a district that fails does not stop the rest: the referenced prefabs
        // are still torn down and the theme is still released.
        try {
            district = old->EnvironmentDistrict();
        } catch (const std::exception& e) {
            _logger.ErrorFormat("The scenery of the theme {0} is left in the pool: {1}", old->name(), e.what());
        }
        if (district)
            for (const EnvironmentChunkPrePoolable& chunk : district->GetPrepoolChunks())
                if (const EnvironmentChunkData* data = chunk._levelChunkData.try_get())
                    level.Pool->TearDown(data->owner());
        // Goes through the theme's whole list, unlike the run, which looks at the prefabs in use.
        // Entries without a prefab or a root are skipped.
        for (const ThemedReference& reference : old->GetReferencedPrefabs())
            if (reference.Prefab && reference.Prefab->root()) level.Pool->TearDown(*reference.Prefab->root());
    }
    // Comes last, since the district and the prefab list above are read from the loaded theme. It
    // also runs when the theme had no result.
    Release(world, theme);
}

void ThemeSystem::TearDownInRun(Entity theme) { Release(*_world, theme); }

void ThemeSystem::HandleThemeTearDown() {
    plat::ecs::World& world = *_world;
    // Gathered first, because releasing removes the marks that this filter is made of.
    std::vector<Entity> released;
    for (const Entity e : _tearDown)
        for (const Entity g : _levelGeneration)
            if (_levelComponents->get(g).TearDownObjects.empty()) {
                released.push_back(e);
                // One level with an empty list is enough. Without the break, two such levels would
                // list the theme twice, and the second release would ask for a deleted component.
                break;
            }
    for (const Entity e : released) {
        TearDownInRun(e);
        // The mark holds the entity while Release deletes the theme component, so it is taken off
        // afterwards.
        world.pool<TearDownThemeConfigComponent>().del(e);
    }
}

void ThemeSystem::HandleShadersValues() {
    if (const auto [requested, request] = _shared->Events.Last<GlobalShaderConfigOverrideEvent>(); requested) {
        for (const Entity b : _shaderBlend) {
            const ThemeShaderBlendValuesComponent& blend = _blendComponents->get(b);
            // The new blend sets out from the target of the last one, even if that has not been
            // reached. It is a copy, because BeginShaderValuesBlend writes all blend components:
            // through a reference, a second component would start from the new values.
            const GlobalShaderValues from = blend.BlendTo;
            if (!request.DisableOverride) {
                for (const Entity a : _active) {
                    const ThemeConfig* theme = _themeComponents->get(a).ThemeConfigHandle.result();
                    const GlobalShaderConfig* config =
                        theme ? theme->GetGlobalShaderConfig(request.ConfigTag) : nullptr;
                    if (!config) {
                        _logger.ErrorFormat(
                            "The theme {0} has no shader values for {1} and no base values; the override "
                            "is skipped",
                            theme ? theme->name() : std::string("(not loaded)"), request.ConfigTag.ToString());
                        continue;
                    }
                    BeginShaderValuesBlend(from, config->Values, request.BlendTime);
                }
            } else {
                GlobalShaderValues to = blend.BaseValues;
                // A theme change still waiting for its Z is brought forward: its base values
                // become the target and the entry is removed, so the same look does not start a
                // second time further on.
                if (!_queuedPositionBlends.empty()) {
                    to = _queuedPositionBlends.front().Blend.BaseValues;
                    _queuedPositionBlends.erase(_queuedPositionBlends.begin());
                }
                BeginShaderValuesBlend(from, to, request.BlendTime);
            }
        }
    }

    if (!_queuedPositionBlends.empty()) {
        const float beginAt = _queuedPositionBlends.front().BeginBlendAtZ;
        // One player at or past the Z is enough; with no player the blend keeps waiting.
        const bool reached = std::any_of(_players->entities().begin(), _players->entities().end(),
                                         [&](Entity p) { return _world->pool<Position>().get(p).Z >= beginAt; });
        if (reached && !_shaderBlend->empty()) {
            // Copied before the entry is erased. Its own BlendFrom is not used: an override may
            // have changed the values since it was queued, so the blend starts from the present
            // target.
            const ThemeShaderBlendValuesComponent queued = _queuedPositionBlends.front().Blend;
            _queuedPositionBlends.erase(_queuedPositionBlends.begin());
            const GlobalShaderValues from = _blendComponents->get(_shaderBlend->first()).BlendTo;
            BeginShaderValuesBlend(from, queued.BlendTo, queued.BlendTime);
        }
    }
    // Runs after the requests, so a blend begun above takes its first step in this frame.
    BlendShaderValues();
}

void ThemeSystem::BlendShaderValues() {
    for (const Entity b : _shaderBlend) {
        ThemeShaderBlendValuesComponent& blend = _blendComponents->get(b);
        // Also guards the division in T(): both times are set to the same length and just BlendT
        // counts down, so a BlendT above 0 means a BlendTime above 0.
        if (blend.BlendT <= 0.0f) return;
        const std::vector<plat::Light*> lights = Lights();
        // Taken before the time is counted down, so the first step shows the start values. With a
        // length of 2 s and frames of 0.5 s, t is 0, 0.25, 0.5 and 0.75; then BlendT reaches 0 and
        // the target itself is written.
        const float t = blend.T();
        for (plat::Light* light : lights)
            GlobalShaderConfig::BlendGlobalShaderValues(*light, blend.BlendFrom, blend.BlendTo, t);
        blend.BlendT -= _shared->Time.Delta;
        // A long frame may take BlendT below 0; writing BlendTo directly makes the blend end
        // exactly on its target.
        if (blend.BlendT <= 0.0f)
            for (plat::Light* light : lights) blend.BlendTo.UpdateShaderProperties(*light);
    }
}

// Restarts the blend in all blend components and leaves BaseValues alone, so that an override can
// still return to them. The arguments must not refer to values inside those components, which are
// overwritten here.
void ThemeSystem::BeginShaderValuesBlend(const GlobalShaderValues& oldValues, const GlobalShaderValues& newValues,
                                         float blendTime) {
    for (const Entity b : _shaderBlend) {
        ThemeShaderBlendValuesComponent& blend = _blendComponents->get(b);
        blend.BlendFrom = oldValues;
        blend.BlendTo = newValues;
        blend.BlendT = blendTime;
        blend.BlendTime = blendTime;
    }
    // A blend of no length has no step that would reach its end: the target applies at once.
    if (blendTime <= 0.0f)
        for (plat::Light* light : Lights()) newValues.UpdateShaderProperties(*light);
}

// Gathers the lights that still exist. The list is made anew for each use, so no raw pointer is
// kept from one frame to the next; with no light, the blends write nothing but their time still
// runs.
std::vector<plat::Light*> ThemeSystem::Lights() {
    std::vector<plat::Light*> lights;
    for (const Entity l : _lights)
        if (plat::Light* light = _world->pool<LightComponent>().get(l).Light.try_get()) lights.push_back(light);
    return lights;
}

}  // namespace zarn::tubeway2
