/*
 * Handles sound in one pass per frame: theme, audio events, switches, stop rules, state changes,
 * pause and screens, in that order. Each sound, music included, is an entity with an
 * AudioInstanceComponent, so one pool serves playing, stopping and recycling. Sounds with a stop
 * event are also listed in _fxEventsWaitingToBeStopped under their packed entity, whose generation
 * tells a reused id from the old one. init has to run first because it sets _engine. Only the
 * return from a pause spans frames, as a task that _lifetime can cancel.
 */
#include "presentation/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "bootstrap/model/state_change_event.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/async/frames.hpp"
#include "platform/audio/audio_middleware.hpp"
#include "platform/audio/bank_loader.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "player/model/events/death_event.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"
#include "ui/model/events/end_run_event.hpp"
#include "ui/model/events/game_paused_event.hpp"
#include "ui/model/events/game_unpaused_event.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2 {

namespace {

using plat::audio::PlaybackState;
using plat::audio::StopMode;
using AudioTags = common::DataTags::Audio;

// An instance without a state counts as ended, so neither the unpause wait nor the stop rules hang
// on a sound the middleware no longer reports on.
bool Ended(const plat::audio::EventInstance& instance) {
    const std::optional<PlaybackState> state = instance.playback_state();
    return !state || *state == PlaybackState::Stopped;
}

bool Contains(std::span<const common::DataTag> tags, common::DataTag tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

AudioSystem::AudioSystem(const AudioConfig& config) : _config(config), _log(common::Logs::Default()) {}

// Covers the case where destroy was not called: a waiting unpause uses this object's members when
// it resumes.
AudioSystem::~AudioSystem() { _lifetime.cancel(); }

plat::audio::AudioMiddleware& AudioSystem::Middleware() { return plat::audio::AudioMiddleware::of(*_engine); }

void AudioSystem::init(plat::ecs::Systems&) {
    _engine = &plat::Engine::current();
    plat::SceneObject& object = _engine->create_object("BankLoader");
    _bankLoader = &object.add_component<plat::audio::BankLoader>();
    // The switches are copied as well as applied; run compares the copies with the live settings
    // and so acts only in the frame where one changes.
    _musicEnabled = _shared->Debug->MusicEnabled;
    _sfxEnabled = _shared->Debug->SfxEnabled;
    ToggleGroup(SfxBus, _sfxEnabled);
    ToggleGroup(SfxUnpauseBus, _sfxEnabled);
    ToggleGroup(MusicBus, _musicEnabled);
}

// Audio events come before the stop rules, so a sound started in this frame is already tested
// against this frame's stop events.
void AudioSystem::run(plat::ecs::Systems&) {
    HandleThemeChange();
    HandleAudioEvent();
    if (_shared->Debug->MusicEnabled != _musicEnabled) {
        _musicEnabled = _shared->Debug->MusicEnabled;
        ToggleGroup(MusicBus, _musicEnabled);
        // Switching music back on starts a new instance from the beginning; the old one was
        // stopped and released when the switch went off.
        if (_musicEnabled) PlayActiveThemeBackground(_shared->State.Current);
        else StopActiveThemeBackground();
    }
    if (_shared->Debug->SfxEnabled != _sfxEnabled) {
        _sfxEnabled = _shared->Debug->SfxEnabled;
        ToggleGroup(SfxBus, _sfxEnabled);
    }
    HandleStopEvents();
    HandleStateChange();
    HandleGamePause();
    HandleUIScreens();
}

void AudioSystem::destroy(plat::ecs::Systems&) {
    // Cancelled before the instances stop, since an ended unpause sound is just what the waiting
    // task looks for.
    _lifetime.cancel();
    // The components stay in the pool: deleting them here would change the filter while the loop
    // walks it.
    for (const plat::ecs::Entity e : _instances) {
        plat::audio::EventInstance& instance = _instanceComponents->get(e).Instance;
        instance.stop(StopMode::Immediate);
        instance.release();
        instance = {};
    }
    _fxEventsWaitingToBeStopped.clear();
}

// Buses

void AudioSystem::ToggleGroup(std::string_view path, bool on) {
    if (std::optional<plat::audio::Bus> bus = GetAudioGroup(path)) bus->set_mute(!on);
}

void AudioSystem::SetGroupVolume(std::string_view path, float volume) {
    if (std::optional<plat::audio::Bus> bus = GetAudioGroup(path)) bus->set_volume(volume);
}

std::optional<plat::audio::Bus> AudioSystem::GetAudioGroup(std::string_view path) const {
    // Before init there is no engine; answering with no bus makes ToggleGroup and SetGroupVolume
    // do nothing then.
    if (!_engine) return std::nullopt;
    return plat::audio::AudioMiddleware::of(*_engine).bus(path);
}

// Themes and music

const ThemeConfig* AudioSystem::ThemeOf(plat::ecs::Entity themeEntity) {
    return _themeComponents->get(themeEntity).ThemeConfigHandle.result();
}

// _activeEntity remembers the theme in use. That theme is skipped, while a remembered theme whose
// entity is gone no longer unpacks, so the next loaded one is taken up. Until the new theme's
// config has loaded, the old music and banks stay.
void AudioSystem::HandleThemeChange() {
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity e : _activeThemes) {
        plat::ecs::Entity loaded = plat::ecs::kNoEntity;
        if (_activeEntity.unpack(world, loaded) && loaded == e) continue;
        const ThemeConfig* theme = ThemeOf(e);
        if (!theme) continue;  // still loading: looked at again next frame
        // The order matters: the old music stops before its banks are unloaded, and the new banks
        // are requested before an instance is created from them.
        StopActiveThemeBackground();
        _activeEntity = world.pack(e);
        ReloadBanks(*theme);
        PlayActiveThemeBackground(*theme, _shared->State.Current);
    }
}

void AudioSystem::ReloadBanks(const ThemeConfig& theme) {
    plat::audio::BankLoader* loader = _bankLoader.try_get();
    if (!loader) return;
    // Unloading comes first, while the loader's list still names the banks it loaded.
    if (loader->loaded()) loader->unload();
    loader->banks = theme.GetBanks();
    loader->load();
}

void AudioSystem::PlayActiveThemeBackground(GameState state) {
    for (const plat::ecs::Entity e : _activeThemes) {
        const ThemeConfig* theme = ThemeOf(e);
        if (!theme) continue;
        ReloadBanks(*theme);
        PlayActiveThemeBackground(*theme, state);
    }
}

void AudioSystem::PlayActiveThemeBackground(const ThemeConfig& theme, GameState state) {
    if (!_shared->Debug->MusicEnabled) return;
    AudioEventReference music;
    // A theme can throw instead of giving a reference. Catching it here costs only the music; the
    // rest of the frame's sound work still runs.
    try {
        music = state == GameState::HomeToRun ? theme.InRunMusicReference() : theme.BgMusicReference();
    } catch (const plat::Exception& e) {
        _log.ErrorFormat("The theme {0} has no music to play: {1}", theme.name(), e.message());
        return;
    }
    plat::ecs::World& world = *_world;
    const plat::ecs::Entity entity = world.new_entity();
    // Packed because music that ends is recycled like any other sound. StopActiveThemeBackground
    // then fails to unpack it, or finds no component, and leaves whatever uses the id now alone.
    _activeBgMusicEntity = world.pack(entity);
    AudioInstanceComponent& component = _instanceComponents->add(entity);
    component.Instance = Middleware().create_instance(music.Guid);
    component.Instance.start();
}

void AudioSystem::StopActiveThemeBackground() {
    plat::ecs::Entity music = plat::ecs::kNoEntity;
    if (!_activeBgMusicEntity.unpack(*_world, music) || !_instanceComponents->has(music)) return;
    AudioInstanceComponent& component = _instanceComponents->get(music);
    // Music may fade out, where the other stops cut at once. The component is deleted right away,
    // so following music does not wait for the fade.
    component.Instance.stop(StopMode::AllowFadeOut);
    component.Instance.release();
    component.Instance = {};
    _instanceComponents->del(music);
}

void AudioSystem::HandleStateChange() {
    for (const StateChangeEvent& change : _shared->Events.All<StateChangeEvent>()) {
        // Other states leave the music playing. HomeToRun selects the in-run track and Home the
        // background track.
        if (change.NextState != GameState::HomeToRun && change.NextState != GameState::Home) continue;
        StopActiveThemeBackground();
        PlayActiveThemeBackground(change.NextState);
    }
}

// Sounds

void AudioSystem::HandleAudioEvent() {
    if (!_shared->Debug->SfxEnabled) return;
    _coinPitchTimer -= _shared->Time.Delta;
    // Events are handled in their order, so a stop followed by a play of the same reference leaves
    // the new sound running.
    for (const AudioEvent& event : _shared->Events.All<AudioEvent>()) {
        if (event.IsStop) StopEvent(event);
        else if (CanPlay(event)) Play(event);
    }
    RecycleAudioInstances();
}

// Only the on-foot parameter can forbid a sound, and one riding player is enough for that. A
// player without a ride component counts as on foot.
bool AudioSystem::CanPlay(const AudioEvent& event) {
    for (const common::DataTag parameter : event.Parameters) {
        if (parameter != AudioTags::Parameters_OnFootOnly) continue;
        for (const plat::ecs::Entity player : _players) {
            const PlayerBoardRideComponent* ride = _boardRides->try_get(player);
            if (ride && ride->IsRiding()) return false;
        }
    }
    return true;
}

// Goes straight to Play, without the sound switch and the CanPlay test that events in the queue
// pass through.
AudioInstanceComponent AudioSystem::PlayAudioEvent(plat::ecs::Systems&, const AudioEvent& event) { return Play(event); }

AudioInstanceComponent AudioSystem::Play(const AudioEvent& event) {
    AudioInstanceComponent result;
    for (const plat::ecs::Entity e : _emitters) {
        const AudioEmitterComponent& emitter = _emitterComponents->get(e);
        if (emitter.EmitterType != event.EmitterType) continue;
        if (!emitter.Emitter) {
            _log.ErrorFormat("The audio emitter of entity {0} has no object: {1} is not played", e,
                             event.Reference.ToString());
            // Only this emitter is passed over; others of the same type still play the event.
            continue;
        }
        const plat::ecs::Entity instanceEntity = AddAudioInstance();
        AudioInstanceComponent& component = _instanceComponents->get(instanceEntity);
        SetClip(instanceEntity, component, event, emitter);
        // Tested on every sound played, coin or not: once the timer has run out, the ladder is
        // back at its first step.
        if (_coinPitchTimer <= 0.0f) _scaleSequence = 0;
        if (Contains(event.Parameters, AudioTags::Parameters_CoinLinePitch)) {
            float pitch = 1.0f;
            if (event.IsGrounded) {
                _scaleSequence = 0;
                pitch = GetPitch();
            } else {
                // The step rises before the pitch is read, so the first airborne coin after a
                // reset uses entry 13: 2^(13/12) * 0.5, about 1.06. It stops at index 16, entry
                // 28, about 2.52, which keeps GetPitch inside the array. Each such coin renews the
                // timer; a grounded one resets the step and leaves the timer alone.
                if (_scaleSequence < static_cast<std::int32_t>(_pentatonicScale.size()) - 1) ++_scaleSequence;
                pitch = GetPitch();
                _coinPitchTimer = _config.PickupCoinCurvePitchTimer;
            }
            component.Instance.set_pitch(pitch);
        }
        component.Instance.start();
        result = component;
    }
    return result;
}

plat::ecs::Entity AudioSystem::AddAudioInstance() {
    const plat::ecs::Entity entity = _world->new_entity();
    _instanceComponents->add(entity);
    return entity;
}

void AudioSystem::SetClip(plat::ecs::Entity instanceEntity, AudioInstanceComponent& component, const AudioEvent& event,
                          const AudioEmitterComponent& emitter) {
    component.Reference = event.Reference;
    component.Instance = Middleware().create_instance(event.Reference.Guid);
    plat::Transform& at = emitter.Emitter->transform();
    component.Instance.set_3d(at.position());
    component.Instance.attach(at);
    const plat::ecs::PackedEntity packed = _world->pack(instanceEntity);
    const PackedKey key{packed.id, packed.gen};
    // Tag 0 means the sound has no stop rule. The entry holds its own instance handle, so
    // HandleStopEvents can still ask about the sound after the component has been deleted.
    if (event.StopEvent != common::DataTag(0) && !_fxEventsWaitingToBeStopped.contains(key)) {
        component.StopEvent = event.StopEvent;
        _fxEventsWaitingToBeStopped.emplace(key, WaitingEntry{event.StopEvent, component.Instance});
    }
}

// Entries are semitones, 12 to an octave, and the factor 0.5 takes one octave off again: entry 12
// gives 2 * 0.5 = 1, the unchanged pitch, and entry 24 gives 4 * 0.5 = 2. _scaleSequence must be a
// valid index.
float AudioSystem::GetPitch() const {
    return std::pow(2.0f, static_cast<float>(_pentatonicScale[static_cast<std::size_t>(_scaleSequence)]) / 12.0f) *
           0.5f;
}

void AudioSystem::StopEvent(const AudioEvent& event) {
    // Matches are collected first because StopAndRemove deletes components and so changes the
    // filter being walked.
    _scratch.clear();
    for (const plat::ecs::Entity e : _instances)
        if (_instanceComponents->get(e).Reference == event.Reference) _scratch.push_back(e);
    for (const plat::ecs::Entity e : _scratch) StopAndRemove(e);
}

// Leaves any entry in _fxEventsWaitingToBeStopped behind; HandleStopEvents drops it on its next
// pass. An entity without an instance is ignored, so a second call does no harm.
void AudioSystem::StopAndRemove(plat::ecs::Entity entity) {
    if (!_instanceComponents->has(entity)) return;
    AudioInstanceComponent& component = _instanceComponents->get(entity);
    component.Instance.stop(StopMode::Immediate);
    component.Instance.release();
    component.Instance = {};
    _instanceComponents->del(entity);
}

// Music that has played to its end is removed here too, since it lives in the same pool.
void AudioSystem::RecycleAudioInstances() {
    _scratch.clear();
    for (const plat::ecs::Entity e : _instances)
        if (Ended(_instanceComponents->get(e).Instance)) _scratch.push_back(e);
    for (const plat::ecs::Entity e : _scratch) {
        // Released here, or the middleware would keep one stopped instance per sound.
        AudioInstanceComponent& component = _instanceComponents->get(e);
        component.Instance.release();
        _instanceComponents->del(e);
    }
}

// Stop rules

void AudioSystem::HandleStopEvents() {
    plat::ecs::World& world = *_world;
    for (auto& [key, entry] : _fxEventsWaitingToBeStopped) {
        // An entry whose sound has ended, was released or lost its entity (a stop event, the
        // recycling) is dropped; the pass goes on with the others.
        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        if (Ended(entry.Instance) || !plat::ecs::PackedEntity{key.first, key.second}.unpack(world, entity) ||
            !_instanceComponents->has(entity)) {
            _fxEventsToRemove.push_back(key);
            continue;
        }
        // Anything above zero stops the sound. The hoverboard rule tests a state, not an event:
        // one player off the board is enough, so a sound started while nobody rides is stopped in
        // the same frame. The other two rules look at this frame's events.
        int stops = 0;
        if (entry.StopEvent == AudioTags::StopEvents_HoverboardExit) {
            for (const plat::ecs::Entity player : _players) {
                const PlayerBoardRideComponent* ride = _boardRides->try_get(player);
                if (!ride || !ride->IsRiding()) ++stops;
            }
        } else if (entry.StopEvent == AudioTags::StopEvents_RunOver) {
            stops = _shared->Events.All<DeathEvent>().Count();
        } else if (entry.StopEvent == AudioTags::StopEvents_SwitchedToMainScreen) {
            for (const StateChangeEvent& change : _shared->Events.All<StateChangeEvent>())
                if (change.NextState == GameState::Home) ++stops;
        }
        if (stops > 0) {
            StopAndRemove(entity);
            // Only noted here and erased after the loop, because erasing the current map entry
            // would invalidate the iterator the loop still needs.
            _fxEventsToRemove.push_back(key);
        }
    }
    for (const PackedKey& key : _fxEventsToRemove) _fxEventsWaitingToBeStopped.erase(key);
    _fxEventsToRemove.clear();
}

// Pause and full-screen screens

void AudioSystem::HandleGamePause() {
    // Pauses are applied before unpauses and run ends, so a pause and a run end in the same frame
    // leave the buses as OnEndRun sets them.
    for (std::int32_t i = _shared->Events.All<GamePausedEvent>().Count(); i > 0; --i) OnGamePaused();
    std::erase_if(_unpauses, [](const plat::async::Task<>& task) { return task.is_done(); });
    for (std::int32_t i = _shared->Events.All<GameUnpausedEvent>().Count(); i > 0; --i) {
        plat::async::Task<> unpause = OnGameUnpausedAsync();
        plat::async::forget(unpause);
        // A task that finished at once needs no place in the list; the others stay until a later
        // frame finds them done.
        if (!unpause.is_done()) _unpauses.push_back(std::move(unpause));
    }
    for (std::int32_t i = _shared->Events.All<EndRunEvent>().Count(); i > 0; --i) OnEndRun();
}

void AudioSystem::OnGamePaused() {
    ToggleGroup(SfxBus, false);
    ToggleGroup(SfxUnpauseBus, false);
    SetGroupVolume(MusicBus, _config.MusicVolumeOnGamePause);
}

plat::async::Task<> AudioSystem::OnGameUnpausedAsync() {
    // The unpause bus opens first, so the unpause sound can be heard while the other effects stay
    // muted and the music stays low until it ends.
    if (_sfxEnabled) ToggleGroup(SfxUnpauseBus, true);
    AudioInstanceComponent played;
    if (_config.UnpauseEventObject)
        played = Play(FxEventObjectHelper::ToAudioEvent(*_config.UnpauseEventObject, false));
    const plat::audio::EventInstance instance = played.Instance;
    auto soundEnded = [instance] { return Ended(instance); };
    co_await _engine->frames().wait_until(soundEnded, _lifetime.token());
    // The switch is read after the wait, so effects turned off in the meantime stay muted.
    ToggleGroup(SfxBus, _sfxEnabled);
    SetGroupVolume(MusicBus, 1.0f);
}

// Lifts the pause's mute and music volume at once, with no unpause sound to wait for.
void AudioSystem::OnEndRun() {
    ToggleGroup(SfxBus, _sfxEnabled);
    SetGroupVolume(MusicBus, 1.0f);
}

// Worked out afresh each frame: one active full-screen screen is enough to mute the world bus, and
// it opens again in the first frame without one.
void AudioSystem::HandleUIScreens() {
    bool worldSounds = true;
    for (const plat::ecs::Entity e : _ui) {
        for (const auto& [tag, handle] : _uiComponents->get(e).DatatagToScreen) {
            const UIScreen* screen = handle.try_get();
            if (screen && screen->Active() && screen->IsFullScreen()) worldSounds = false;
        }
    }
    ToggleGroup(WorldSfxBus, worldSounds);
}

}  // namespace zarn::tubeway2
