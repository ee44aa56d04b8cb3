/*
 * Sets up what an audio test needs: a small bank catalogue, an ECS world with shared data, and a
 * system group that holds one AudioSystem. The constructor fills in the catalogue, switches, state
 * and config before the group's init, because the system acts on them there. Theme(), Player() and
 * Ride() then shape the world, Sound() builds requests, and Frame() moves everything on. Count(),
 * Pitches() and Playing() read the results back from the middleware.
 */
#include "presentation/audio/audio_world.hpp"

#include "core/tags/data_tags.hpp"
#include "platform/audio/bank_catalog.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/model/audio/audio_emitter_component.hpp"
#include "presentation/presentation_harness.hpp"

namespace zarn::tubeway2::testing {

namespace {

// The last three values of an event are its length in seconds, whether it loops, and its fade-out
// in seconds. Loops have length 0. An event names its bus by path, so a new path must also go into
// the bus list.
std::unique_ptr<plat::audio::AudioBankCatalog> Catalog() {
    using plat::audio::AudioEventDescription;
    auto c = std::make_unique<plat::audio::AudioBankCatalog>();
    c->buses = {"bus:/music", "bus:/sfx", "bus:/sfx-unpause", "bus:/sfx/world-sfx"};
    c->startup_banks = {"Master"};
    auto music = [](const char* guid, const char* name) {
        return AudioEventDescription{guid, name, "bus:/music", 0.0f, true, 1.0f};
    };
    c->banks = {
        {"Master",
         {{kCoin, "event:/coin", "bus:/sfx/world-sfx", 0.35f, false, 0.0f},
          {kHover, "event:/hover", "bus:/sfx/world-sfx", 0.0f, true, 0.3f},
          {kUnpause, "event:/unpause", "bus:/sfx-unpause", 0.5f, false, 0.0f},
          {kClick, "event:/click", "bus:/sfx", 0.1f, false, 0.0f}}},
        {"A", {music(kHomeA, "event:/music/a_home"), music(kRunA, "event:/music/a_run")}},
        {"B", {music(kHomeB, "event:/music/b_home"), music(kRunB, "event:/music/b_run")}},
    };
    return c;
}

}  // namespace

AudioWorld::AudioWorld(bool sfx, bool music)
    : harness(PresentationHarnessOptions(plat::LoadLatency::immediate())), content(harness.catalog()) {
    Middleware().set_catalog(*Catalog());
    shared.Debug->SfxEnabled = sfx;
    shared.Debug->MusicEnabled = music;
    shared.State.Current = GameState::Home;
    // The tests work with these two numbers directly: 0.5 s before the coin ladder falls back, and
    // a music volume of 0.3 during a pause.
    config.PickupCoinCurvePitchTimer = 0.5f;
    config.MusicVolumeOnGamePause = 0.3f;
    unpause.AudioEvent = AudioEventReference::Parse(kUnpause);
    unpause.AudioEmitterType = common::DataTags::Audio::PlayerPickup;
    // The config keeps a pointer to a member of this class, so the effect object lives as long as
    // the AudioWorld does.
    config.UnpauseEventObject = &unpause;
    system = std::make_shared<AudioSystem>(config);
    group = std::make_unique<plat::ecs::Systems>(world, &shared);
    group->add(system);
    group->inject();
    group->init();
}

// The destructor body runs before the members are destroyed, so the system can still reach the
// world, the shared data and the engine while it stops its sounds.
AudioWorld::~AudioWorld() { group->destroy(); }

// A name other than "A" gets the music of "B", while the bank list takes the name as given, so
// just "A" and "B" fit the catalogue.
plat::ecs::Entity AudioWorld::Theme(const std::string& name, bool active) {
    const bool a = name == "A";
    const std::string guid = content.asset("ThemeConfig", name,
                                           std::string(R"({"_bgMusicReference": ")") + (a ? kHomeA : kHomeB) +
                                               R"(", "_inRunMusicReference": ")" + (a ? kRunA : kRunB) +
                                               R"(", "_audioBanks": [")" + name + R"("]})");
    const plat::ecs::Entity e = world.new_entity();
    ThemeConfigComponent& theme = world.pool<ThemeConfigComponent>().add(e);
    theme.AssetReference = ThemeConfigAssetReference(guid);
    theme.ThemeConfigHandle = theme.AssetReference.load_async(harness.catalog());
    Activate(e, active);
    return e;
}

// Checks the pool first, so asking twice for the same state neither adds a second component nor
// deletes a missing one.
void AudioWorld::Activate(plat::ecs::Entity theme, bool active) {
    auto& pool = world.pool<ActiveThemeConfigComponent>();
    if (active && !pool.has(theme)) pool.add(theme);
    if (!active && pool.has(theme)) pool.del(theme);
}

plat::ecs::Entity AudioWorld::Player(bool withBoard) {
    player = world.new_entity();
    world.pool<PlayerReferencesComponent>().add(player);
    AudioEmitterComponent& emitter = world.pool<AudioEmitterComponent>().add(player);
    emitter.Emitter = &harness.engine().create_object("Player");
    // The same type that Sound() puts on its events, which lets the system match a request to this
    // emitter.
    emitter.EmitterType = common::DataTags::Audio::PlayerPickup;
    if (withBoard) world.pool<PlayerBoardRideComponent>().add(player);
    return player;
}

void AudioWorld::Ride(bool riding) {
    // Needs a player made with a board, since it reads the ride component without checking for it.
    // Not riding is expressed as Charging.
    world.pool<PlayerBoardRideComponent>().get(player).State = riding ? BoardState::Riding : BoardState::Charging;
}

AudioEvent AudioWorld::Sound(const char* guid, std::vector<common::DataTag> parameters, bool grounded,
                             common::DataTag stop) {
    // Held through a unique_ptr, so the effect object keeps its address when the vector grows.
    auto& object = *_sounds.emplace_back(std::make_unique<FxEventObject>());
    object.AudioEvent = AudioEventReference::Parse(guid);
    object.AudioEmitterType = common::DataTags::Audio::PlayerPickup;
    object.StopEvent = stop;
    object.AudioParameters = std::move(parameters);
    AudioEvent event;
    event.Reference = object.AudioEvent;
    event.EmitterType = object.AudioEmitterType;
    event.StopEvent = stop;
    event.IsGrounded = grounded;
    // Read from the object because the parameters argument was moved from above.
    event.Parameters = object.AudioParameters;
    return event;
}

// The order counts: the system reads the delta and the events, the events are then dropped, and
// the engine advances the sounds last. A sound started here has therefore already played for dt
// when this returns.
void AudioWorld::Frame(float dt) {
    shared.Time.Delta = dt;
    group->run();
    shared.Events.ResetAll();
    harness.frame(dt);
}

int AudioWorld::Count(plat::audio::PlayLogEntry::Kind kind, const char* guid) {
    int n = 0;
    // The log is read from its beginning, so the count covers the whole life of this AudioWorld
    // and not just the last frame.
    for (const auto& entry : Middleware().play_log())
        if (entry.kind == kind && entry.event == *plat::audio::parse_guid(guid)) ++n;
    return n;
}

std::vector<float> AudioWorld::Pitches(const char* guid) {
    std::vector<float> out;
    for (const auto& entry : Middleware().play_log())
        if (entry.kind == plat::audio::PlayLogEntry::Kind::Start && entry.event == *plat::audio::parse_guid(guid))
            out.push_back(entry.pitch);
    return out;
}

int AudioWorld::Playing(const char* guid) {
    int n = 0;
    // A sound that is fading out has not stopped yet and still counts as playing.
    for (const auto& i : Middleware().instances())
        if (i.event == *plat::audio::parse_guid(guid) && i.state != plat::audio::PlaybackState::Stopped) ++n;
    return n;
}

}  // namespace zarn::tubeway2::testing
