#pragma once

#include <memory>

#include "bootstrap/framework/bootstrap_sequence.hpp"
#include "bootstrap/model/services.hpp"

namespace zarn::tubeway2::Bootstrapping {

// The start-up of automated test runs: "ROOT" with "build" (the build details into the
// services), then "framerate" (60). The services must outlive the sequence's run.
std::shared_ptr<const BootstrapSequence> MakeLightweightSequence(Services& services);

}  // namespace zarn::tubeway2::Bootstrapping
