/*
 * Declares one call that yields a finished, read-only start-up node in shared ownership.
 */
#pragma once

#include <memory>

#include "bootstrap/framework/i_bootstrap_stage.hpp"

namespace zarn::tubeway2 {

class IBootstrapBuilder {
public:
    virtual ~IBootstrapBuilder() = default;
    virtual std::shared_ptr<const IBootstrapStage> Build() const = 0;
};

}  // namespace zarn::tubeway2
