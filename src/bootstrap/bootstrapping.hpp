#pragma once

#include <memory>

#include "bootstrap/framework/bootstrap_sequence.hpp"
#include "bootstrap/model/game_references.hpp"
#include "bootstrap/model/services.hpp"

namespace zarn::tubeway2::Bootstrapping {

// The game's start-up tree: "initialize" (build details, frame rate ...), "preload-begin",
// then the updates, services, player, analytics and attribution steps of the other
// subsystems, and "preload-end". Only items of subsystems that exist are in it
// (tests/bootstrap/startup_list.txt lists them all); the debug settings item only with
// enableDebugging. Every item holds the services it writes for as long as it runs.
std::shared_ptr<const BootstrapSequence> MakeDefaultSequence(std::shared_ptr<Services> services,
                                                             const GameReferences& references, bool enableDebugging);

}  // namespace zarn::tubeway2::Bootstrapping
