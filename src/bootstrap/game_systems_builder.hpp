#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bootstrap/framework/game_systems.hpp"
#include "bootstrap/framework/i_game_system_builder.hpp"
#include "bootstrap/model/game_references.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// Creates the game's world, its shared record and every system, sorted into the early and late
// group sets and one group set per game state. Systems of subsystems that are not built yet
// are absent; each subsystem registers its own at its place.
class GameSystemsBuilder final : public IGameSystemBuilder {
public:
    GameSystemsBuilder();

    std::optional<common::Log> Logger;  // absent: the null channel
    bool EnableDebugging = false;
    bool EnableMainMenu = true;
    bool EnablePlayerDeath = true;
    bool EnableInput = true;
    bool EnableAutomatedTesting = false;
    bool EnableFpsCounter = false;
    // Until the revive screen exists, a revive offer is taken when affordable, or declined.
    bool StandInAcceptsRevive = true;
    std::optional<plat::Duration> TerminateRunAfterTime;
    std::optional<plat::async::CancellationToken> TerminateRunOnCancel;
    std::optional<std::int32_t> LevelGenerationRandomSeed;
    std::string AutomatedTestingLabel;

    // A builder with the defaults, adjusted by withBuilder when given, then built.
    static std::shared_ptr<GameSystems> Build(Services& services, const GameReferences& references,
                                              const std::function<void(GameSystemsBuilder&)>& withBuilder);

    // Throws for an empty LevelSchedulerConfigs or ThemeConfigs.
    std::shared_ptr<GameSystems> Build(Services& services, const GameReferences& references) override;
};

}  // namespace zarn::tubeway2
