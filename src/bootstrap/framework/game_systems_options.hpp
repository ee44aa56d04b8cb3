#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// What the game systems are built with; the builder's public options.
struct GameSystemsOptions {
    std::optional<common::Log> Logger;  // absent: the null channel
    bool EnableDebugging = false;
    bool EnableMainMenu = true;
    bool EnablePlayerDeath = true;
    bool EnableInput = true;
    bool EnableAutomatedTesting = false;
    bool EnableFpsCounter = false;
    std::optional<plat::Duration> TerminateRunAfterTime;
    std::optional<plat::async::CancellationToken> TerminateRunOnCancel;
    std::optional<std::int32_t> LevelGenerationRandomSeed;
    std::string AutomatedTestingLabel;
};

}  // namespace zarn::tubeway2
