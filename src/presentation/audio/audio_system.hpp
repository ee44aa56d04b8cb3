#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "bootstrap/model/game_state.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "pickups/model/boards/player_board_ride_component.hpp"
#include "platform/async/lifetime.hpp"
#include "platform/async/task.hpp"
#include "platform/audio/bus.hpp"
#include "platform/audio/event_instance.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "presentation/model/audio/audio_emitter_component.hpp"
#include "presentation/model/audio/audio_event.hpp"
#include "presentation/model/audio/audio_instance_component.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/theme_config_component.hpp"
#include "ui/model/components/ui_component.hpp"

namespace plat {
class Engine;
}
namespace plat::audio {
class AudioMiddleware;
class BankLoader;
}  // namespace plat::audio

namespace zarn::tubeway2 {

class AudioConfig;
class ThemeConfig;

// Where the game's sound meets the audio middleware: the active theme's banks and music, the
// sounds of the frame's audio events at their emitters with the coin pitch ladder, stop rules
// for long sounds, the pause ducking with its unpause sound, the world's silence behind
// full-screen screens, and the player's music and sound switches.
class AudioSystem final : public common::EcsSystem<AudioSystem>,
                          public plat::ecs::IInit,
                          public plat::ecs::IRun,
                          public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "AudioSystem";
    static constexpr std::string_view MusicBus = "bus:/music";
    static constexpr std::string_view SfxBus = "bus:/sfx";
    static constexpr std::string_view SfxUnpauseBus = "bus:/sfx-unpause";
    static constexpr std::string_view WorldSfxBus = "bus:/sfx/world-sfx";

    explicit AudioSystem(const AudioConfig& config);
    ~AudioSystem() override;

    // Makes the "BankLoader" object and applies the music and sound switches to the buses.
    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    // Stops and releases every instance at once.
    void destroy(plat::ecs::Systems& systems) override;

    // A bus the middleware does not know is ignored.
    void ToggleGroup(std::string_view path, bool on);
    void SetGroupVolume(std::string_view path, float volume);
    std::optional<plat::audio::Bus> GetAudioGroup(std::string_view path) const;
    // Plays the event at every emitter of its type; the component of the last instance started,
    // empty when none.
    AudioInstanceComponent PlayAudioEvent(plat::ecs::Systems& systems, const AudioEvent& event);
    // Stops and releases every instance of the event's reference at once.
    void StopEvent(const AudioEvent& event);

    // The ladder's position and the seconds it still holds.
    std::int32_t ScaleSequence() const { return _scaleSequence; }
    float CoinPitchTimer() const { return _coinPitchTimer; }

private:
    void HandleThemeChange();
    void HandleAudioEvent();
    void HandleStopEvents();
    void HandleStateChange();
    void HandleGamePause();
    void HandleUIScreens();
    void PlayActiveThemeBackground(GameState state);
    void PlayActiveThemeBackground(const ThemeConfig& theme, GameState state);
    void StopActiveThemeBackground();
    void ReloadBanks(const ThemeConfig& theme);
    void OnGamePaused();
    plat::async::Task<> OnGameUnpausedAsync();
    void OnEndRun();
    bool CanPlay(const AudioEvent& event);
    AudioInstanceComponent Play(const AudioEvent& event);
    plat::ecs::Entity AddAudioInstance();
    void SetClip(plat::ecs::Entity instanceEntity, AudioInstanceComponent& component, const AudioEvent& event,
                 const AudioEmitterComponent& emitter);
    float GetPitch() const;
    void RecycleAudioInstances();
    // Stops the instance at once, releases it and deletes the entity's instance component.
    void StopAndRemove(plat::ecs::Entity entity);
    const ThemeConfig* ThemeOf(plat::ecs::Entity themeEntity);
    plat::audio::AudioMiddleware& Middleware();

    struct WaitingEntry {
        common::DataTag StopEvent{};
        plat::audio::EventInstance Instance;
    };
    using PackedKey = std::pair<std::int32_t, std::int32_t>;  // id, generation

    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ActiveThemeConfigComponent, ThemeConfigComponent>> _activeThemes{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<AudioEmitterComponent>> _emitters{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<AudioInstanceComponent>> _instances{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent>> _ui{this};
    plat::ecs::InjectPool<AudioEmitterComponent> _emitterComponents{this};
    plat::ecs::InjectPool<AudioInstanceComponent> _instanceComponents{this};
    plat::ecs::InjectPool<ThemeConfigComponent> _themeComponents{this};
    plat::ecs::InjectPool<PlayerBoardRideComponent> _boardRides{this};
    plat::ecs::InjectPool<UIComponent> _uiComponents{this};

    const AudioConfig& _config;
    common::Log _log;
    // A chromatic run kept under its old name.
    static constexpr std::array<std::int32_t, 17> _pentatonicScale{12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                                   21, 22, 23, 24, 25, 26, 27, 28};
    std::int32_t _scaleSequence = 0;
    float _coinPitchTimer = 0.0f;
    plat::Engine* _engine = nullptr;
    plat::Handle<plat::audio::BankLoader> _bankLoader;
    plat::ecs::PackedEntity _activeEntity;
    plat::ecs::PackedEntity _activeBgMusicEntity;
    bool _musicEnabled = true;
    bool _sfxEnabled = true;
    std::map<PackedKey, WaitingEntry> _fxEventsWaitingToBeStopped;
    std::vector<PackedKey> _fxEventsToRemove;
    std::vector<plat::ecs::Entity> _scratch;  // entities to change after a filter pass
    std::vector<plat::async::Task<>> _unpauses;
    plat::async::LifetimeScope _lifetime;  // last: ends the unpause waits first
};

}  // namespace zarn::tubeway2
