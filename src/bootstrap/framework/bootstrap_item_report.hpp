/*
 * Carries one item's state and elapsed times, with and without waits on the player, behind the
 * common report interface.
 */
#pragma once

#include <string>

#include "bootstrap/framework/bootstrap_state.hpp"
#include "bootstrap/framework/i_bootstrap_report.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

struct BootstrapItemReport final : IBootstrapReport {
    std::string ID;
    BootstrapState State = BootstrapState::Pending;
    plat::Duration Elapsed{0};
    plat::Duration ElapsedWithoutUserInput{0};

    // Gives holders of an IBootstrapReport the item's fields without a cast.
    const BootstrapItemReport* AsItem() const noexcept override { return this; }
};

}  // namespace zarn::tubeway2
