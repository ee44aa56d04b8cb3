#pragma once

#include <memory>

#include "bootstrap/framework/bootstrap_sequence.hpp"
#include "bootstrap/model/services.hpp"

namespace zarn::tubeway2::Bootstrapping {

// The start-up of automated test runs: "ROOT" with "build" (the build details into the
// services, which the tree holds), then "framerate" (60).
std::shared_ptr<const BootstrapSequence> MakeLightweightSequence(std::shared_ptr<Services> services);

}  // namespace zarn::tubeway2::Bootstrapping
