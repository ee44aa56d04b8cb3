#pragma once

#include "bootstrap/framework/bootstrap_failure.hpp"
#include "bootstrap/framework/bootstrap_progress.hpp"

namespace zarn::tubeway2 {

// Follows a run (the boot screen). Called on the main thread one yield after the event, so the
// values may be from slightly later; nothing waits for it and what it throws is only logged.
class IBootstrapWatcher {
public:
    virtual ~IBootstrapWatcher() = default;
    virtual void OnBootstrapProgress(const BootstrapProgress& progress) = 0;
    virtual void OnBootstrapFailure(const BootstrapFailure& failure) = 0;
};

}  // namespace zarn::tubeway2
