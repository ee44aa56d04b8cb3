#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backend/model/network/network_status.hpp"

#include "bootstrap/entrypoint.hpp"
#include "bootstrap/framework/game_systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"

namespace zarn::app {

// Where and how a headless game starts.
struct HeadlessSetup {
    std::filesystem::path content = "content";
    std::filesystem::path data = "dasher-data";
    std::string first_scene;
    std::uint32_t seed = 1;
    bool seed_given = false;  // the level generator takes exactly the seed too
    bool real_time = false;   // the real clock, for a window or --realtime
    // Reported once by the simulated network helper before the game's first check; none: nothing.
    std::optional<network::connection::NetworkStatus> network = std::nullopt;
    // The key store's folder; empty: "<data>-keys" beside the data folder.
    std::filesystem::path keystore = {};
};

// The game in virtual time: the engine with every type, the settings and the assets installed,
// and the first scene loaded, whose entry point starts up in the first frames.
class HeadlessGame {
public:
    // Throws std::runtime_error naming a first scene that does not load or has no entry point.
    explicit HeadlessGame(const HeadlessSetup& setup);

    plat::Engine& engine() { return *_engine; }
    // Null once the entry point is gone.
    const tubeway2::Entrypoint* entry() const { return _entry.try_get(); }
    // The game's systems once start-up has built them.
    const std::shared_ptr<tubeway2::GameSystems>& systems() const { return _systems; }
    // One frame of dt seconds.
    void step(float dt);

private:
    std::unique_ptr<plat::Engine> _engine;
    plat::Handle<tubeway2::Entrypoint> _entry;
    std::shared_ptr<tubeway2::GameSystems> _systems;
};

}  // namespace zarn::app
