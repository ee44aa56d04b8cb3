#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_guid.hpp"
#include "platform/audio/bus.hpp"
#include "platform/audio/event_instance.hpp"
#include "platform/audio/play_log.hpp"
#include "platform/engine/module.hpp"

namespace plat::audio {

class AudioBankCatalog;

// What is known of a live instance, for tests.
struct InstanceInfo {
    std::uint64_t id = 0;
    Guid event{};
    std::string event_name;
    std::string bus;
    PlaybackState state = PlaybackState::Stopped;
    bool released = false;
    float pitch = 1.0f;
};

// The simulated audio middleware: no sound comes out, but banks, buses and event instances
// behave as the game relies on. Instances advance in the audio phase by the frame's unscaled
// delta. Main thread only.
class AudioMiddleware final : public EngineModule {
public:
    // Resource path of the shipped bank catalogue, read when the middleware is first made on an
    // engine with mounted content.
    static constexpr std::string_view kCatalogResource = "Audio/BankCatalog";

    // The engine's middleware, added on first use.
    static AudioMiddleware& of(Engine& engine);

    AudioMiddleware();
    ~AudioMiddleware() override;
    AudioMiddleware(const AudioMiddleware&) = delete;
    AudioMiddleware& operator=(const AudioMiddleware&) = delete;

    // Replaces the banks and buses known (a copy is kept) and loads its start-up banks. Banks
    // loaded before are unloaded first; bus settings of paths that stay are kept. A catalogue with problems is refused with an
    // ArgumentException listing them, leaving the old one.
    void set_catalog(const AudioBankCatalog& catalog);
    bool has_catalog() const;

    // Loads are counted: a bank loaded twice needs two unloads. False (with a console error)
    // for a bank the catalogue does not know.
    bool load_bank(const std::string& name);
    // After the last count no instance of the bank can be made; those playing are destroyed in
    // the next audio phase unless the bank is loaded again before it (a reload keeps them).
    // False when not loaded.
    bool unload_bank(const std::string& name);
    bool bank_loaded(const std::string& name) const;

    // An invalid instance when no loaded bank holds the event.
    EventInstance create_instance(const Guid& event);
    std::optional<Bus> bus(std::string_view path) const;

    const std::vector<PlayLogEntry>& play_log() const;
    void clear_play_log();
    // Live instances (not yet destroyed), oldest first.
    std::vector<InstanceInfo> instances() const;
    // Unscaled seconds the audio phase has run.
    double time() const;

    void on_phase(Phase phase, Engine& engine) override;

private:
    std::shared_ptr<detail::MiddlewareState> state_;
};

}  // namespace plat::audio
