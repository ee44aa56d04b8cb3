#pragma once

#include "core/log/log.hpp"

namespace zarn::common {

// The game's own channels, created on first use through the channel registry.
struct Logs {
    static const Log& Default();          // "default", Error | Warning | Info
    static const Log& Bootstrap();        // "bootstrap"
    static const Log& Game();             // "game"
    static const Log& LevelGeneration();  // "level_generation"
    static const Log& Localization();     // "localization"
    static const Log& Citadel();          // "citadel"
    static const Log& HTTP();             // "http"
    static const Log& Network();          // "network"
    static const Log& UserAttribution();  // "user-attribution", also Debug
};

}  // namespace zarn::common
