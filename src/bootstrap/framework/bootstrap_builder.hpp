#pragma once

#include <functional>
#include <memory>

#include "bootstrap/framework/bootstrap_sequence.hpp"
#include "bootstrap/framework/bootstrap_sequence_builder.hpp"

namespace zarn::tubeway2 {

class BootstrapBuilder {
public:
    // The root sequence "ROOT", filled by the callback. An empty callback throws
    // ArgumentNullException.
    static std::shared_ptr<const BootstrapSequence> BuildSequential(
        const std::function<void(BootstrapSequenceBuilder&)>& callback);
};

}  // namespace zarn::tubeway2
