#pragma once

#include <cstdint>
#include <string>

#include "bootstrap/framework/game_systems_options.hpp"
#include "bootstrap/model/game_references.hpp"
#include "bootstrap/model/services.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/log/log.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2 {

// What the subsystems' wiring files make their systems from, for the length of one build of the
// game systems.
struct GameWiringContext {
    common::Log Log;  // the builder's channel
    const GameSystemsOptions& Options;
    tubeway2::Services& Services;
    const GameReferences& References;
    plat::ecs::World& World;
    SharedData& Shared;
    std::int32_t Seed;  // of the level generator
    const LevelSchedulerConfigNamedReference& Scheduler;
    const ThemeConfigNamedReference& Theme;
};

// A configuration the systems cannot do without; throws InvalidOperationException when absent.
template <class T>
T& RequiredReference(T* config, const char* what) {
    if (!config) throw plat::InvalidOperationException(std::string("The game references hold no ") + what);
    return *config;
}

}  // namespace zarn::tubeway2
