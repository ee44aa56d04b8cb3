#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "platform/audio/audio_middleware.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "presentation/audio/audio_system.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2::testing {

// Sounds of the test catalogue (bank "Master", loaded at start): a 0.35 s coin on the world
// bus, a hover loop fading out over 0.3 s, a 0.5 s unpause sound, a click on the sfx bus. Themes
// "A" and "B" have banks of their own with a home and a run music each.
inline constexpr const char* kCoin = "000000000000000000000000000000c1";
inline constexpr const char* kHover = "000000000000000000000000000000c2";
inline constexpr const char* kUnpause = "000000000000000000000000000000c3";
inline constexpr const char* kClick = "000000000000000000000000000000c4";
inline constexpr const char* kHomeA = "000000000000000000000000000000a1";
inline constexpr const char* kRunA = "000000000000000000000000000000a2";
inline constexpr const char* kHomeB = "000000000000000000000000000000b1";
inline constexpr const char* kRunB = "000000000000000000000000000000b2";

// AudioSystem in a world of its own, with a player emitter and themes loaded from content.
class AudioWorld {
public:
    explicit AudioWorld(bool sfx = true, bool music = true);
    ~AudioWorld();

    // A loaded theme entity, made active when asked.
    plat::ecs::Entity Theme(const std::string& name, bool active);
    void Activate(plat::ecs::Entity theme, bool active);
    // The player entity, its emitter on the object "Player"; with a board ride when asked.
    plat::ecs::Entity Player(bool withBoard = false);
    void Ride(bool riding);

    // Pushes the sound of an effect object made for the GUID.
    AudioEvent Sound(const char* guid, std::vector<common::DataTag> parameters = {}, bool grounded = false,
                     common::DataTag stop = {});
    void Push(const AudioEvent& event) { shared.Events.Push(event); }
    template <class E>
    void Push(const E& event) {
        shared.Events.Push(event);
    }

    // One frame: the system's step with the scaled time, then the engine's frame.
    void Frame(float dt = 0.1f);

    plat::audio::AudioMiddleware& Middleware() { return plat::audio::AudioMiddleware::of(harness.engine()); }
    plat::audio::Bus Bus(const char* path) { return *Middleware().bus(path); }
    // Play-log lines of the kind for the event.
    int Count(plat::audio::PlayLogEntry::Kind kind, const char* guid);
    // The pitches the event was given, in order.
    std::vector<float> Pitches(const char* guid);
    // Live instances of the event that are playing.
    int Playing(const char* guid);

    plat::testing::EngineHarness harness;
    plat::testing::ContentBuilder content;
    plat::ecs::World world;
    SharedData shared;
    AudioConfig config;
    FxEventObject unpause;
    std::shared_ptr<AudioSystem> system;
    std::unique_ptr<plat::ecs::Systems> group;
    plat::ecs::Entity player = plat::ecs::kNoEntity;

private:
    std::vector<std::unique_ptr<FxEventObject>> _sounds;
    std::vector<plat::LoadHandle<ThemeConfig>> _themes;
};

}  // namespace zarn::tubeway2::testing
