/*
 * Runs the life of tutorial prompts frame by frame. Each run first drops prompts whose entity is
 * gone, then spawns for triggered entities, then ages or removes what is showing. The spawned
 * component holds a prompt's state, while _shown keeps a second record that outlives the entity;
 * Spawn and Despawn must keep the two in step.
 */
#include "ui/framework/screen_delayed_despawn_system.hpp"

#include <algorithm>
#include <exception>

#include "core/log/logs.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/errors.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {

ScreenDelayedDespawnSystem::ScreenDelayedDespawnSystem(const UIViewHandle& view) : _view(UIViews::Get(view)) {}

void ScreenDelayedDespawnSystem::run(plat::ecs::Systems&) {
    // Comes first, so that the loops below start without prompts whose entity or component has
    // gone.
    UnloadOrphans();
    const bool rewinding = _rewindFilter->first() != plat::ecs::kNoEntity;
    for (const plat::ecs::Entity e : *_filter) {
        // While rewinding, an entity without a prompt keeps its trigger, so it can still spawn
        // afterwards if the trigger is there.
        if (!rewinding && !_spawnedScreenPool->has(e)) Spawn(e);
        // A timed prompt takes the trigger: a new entry meanwhile shows nothing new.
        if (_spawnedScreenPool->has(e) && !_spawnedScreenPool->get(e).DespawnOnExit) _triggeredPool->del(e);
    }
    const float delta = _shared->Time.Delta;
    for (const plat::ecs::Entity e : *_screenFilter) {
        SpawnedTutorialScreenComponent& spawned = _spawnedScreenPool->get(e);
        const float delay = _screenPool->get(e).DespawnDelay;
        const bool triggered = _triggeredPool->has(e);
        // The time is compared before it grows. With a delay of 2 and steps of 0.5, an untied
        // prompt is checked at 0, 0.5, 1, 1.5 and 2, and goes at the fifth check.
        if (spawned.CurrentTime >= delay) {
            // A prompt tied to its trigger never ages, so it gets here only with a delay of zero
            // or less; it still stays while triggered.
            if (!(spawned.DespawnOnExit && triggered)) Despawn(e);
        } else if (!spawned.DespawnOnExit) {
            spawned.CurrentTime += delta;
        } else if (!triggered) {
            Despawn(e);
        }
    }
}

void ScreenDelayedDespawnSystem::destroy(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : *_screenFilter) Unload(_spawnedScreenPool->get(e).Instantiated);
    // Reaches prompts that the filter above no longer finds because their entity or component has
    // gone.
    for (const Shown& shown : _shown) Unload(shown.Screen);
    _shown.clear();
}

void ScreenDelayedDespawnSystem::Spawn(plat::ecs::Entity entity) {
    const TutorialScreenComponent& tutorial = _screenPool->get(entity);
    UIScreen* screen = nullptr;
    try {
        const UIScreen* prompt = tutorial.Screen();
        // Thrown only to reach the handler below, so a missing screen and a failed load are logged
        // and ended alike.
        if (!prompt) throw plat::InvalidOperationException("its template carries no screen");
        screen = &_view.Load(*prompt);
    } catch (const std::exception&) {
        // The trigger is taken all the same: the next frames do not try again.
        common::Logs::Game().ErrorFormat("The tutorial prompt of entity {0} ('{1}') cannot be shown: {2}", entity,
                                         tutorial.ScreenPrefab ? tutorial.ScreenPrefab->name() : std::string("none"),
                                         plat::message_of(std::current_exception()));
        _triggeredPool->del(entity);
        return;
    }
    // Added only after a successful load, so a spawned component always starts with a loaded
    // screen.
    SpawnedTutorialScreenComponent& spawned = _spawnedScreenPool->add(entity);
    spawned.Instantiated = plat::Handle<UIScreen>(screen);
    spawned.CurrentTime = 0.0f;
    spawned.DespawnOnExit = tutorial.DespawnOnExit;
    // The packed entity lets UnloadOrphans test later whether the entity still exists, which a
    // bare id could not tell once reused.
    _shown.push_back(Shown{_screenPool->world().pack(entity), spawned.Instantiated});
    screen->SetActive(true);
}

void ScreenDelayedDespawnSystem::Despawn(plat::ecs::Entity entity) {
    // Copied out before the component is deleted, because the erase below still compares against
    // it.
    const plat::Handle<UIScreen> screen = _spawnedScreenPool->get(entity).Instantiated;
    Unload(screen);
    _spawnedScreenPool->del(entity);
    std::erase_if(_shown, [&](const Shown& shown) { return shown.Screen == screen; });
}

void ScreenDelayedDespawnSystem::Unload(const plat::Handle<UIScreen>& screen) {
    // A screen already destroyed by other means gives null and is skipped.
    if (const UIScreen* shown = screen.try_get()) _view.Unload(*shown);
}

void ScreenDelayedDespawnSystem::UnloadOrphans() {
    const plat::ecs::World& world = _screenPool->world();
    std::erase_if(_shown, [&](const Shown& shown) {
        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        // All three must hold for a prompt to stay: the entity lives, it still has a spawned
        // component, and that component names this very screen. A component that has since been
        // given another screen does not keep the old one.
        if (shown.Entity.unpack(world, entity) && _spawnedScreenPool->has(entity) &&
            _spawnedScreenPool->get(entity).Instantiated == shown.Screen)
            return false;
        Unload(shown.Screen);
        return true;
    });
}

}  // namespace zarn::tubeway2
