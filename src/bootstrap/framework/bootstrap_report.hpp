#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/framework/bootstrap_state.hpp"
#include "bootstrap/framework/i_bootstrap_report.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// The report of a sequence or stage.
struct BootstrapReport final : IBootstrapReport {
    std::string ID;
    bool IsParallel = false;  // a stage
    BootstrapState State = BootstrapState::Pending;
    plat::Duration Elapsed{0};
    plat::Duration ElapsedStages{0};  // the direct children's Elapsed, summed
    plat::Duration ElapsedItems{0};   // every item's Elapsed below, at any depth
    plat::Duration ElapsedWithoutUserInput{0};
    std::vector<std::shared_ptr<const IBootstrapReport>> Stages;  // in child order

    const BootstrapReport* AsNode() const noexcept override { return this; }
};

}  // namespace zarn::tubeway2
