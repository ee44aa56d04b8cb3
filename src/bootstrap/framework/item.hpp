/*
 * Carries what one run needs of a start-up item: its function, its contribution to the progress
 * and whether it waits on the player.
 */
#pragma once

#include <cstdint>
#include <string>

#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/framework/i_stage.hpp"

namespace zarn::tubeway2 {

// The run-time form of a BootstrapItem.
class Item final : public IStage {
public:
    // All four arguments are required, so the member initializers below never take effect.
    Item(std::string id, BootstrapFunc func, std::uint32_t contribution, bool waitForUserInput)
        : IStage(std::move(id)),
          Func(std::move(func)),
          Contribution(contribution),
          WaitForUserInput(waitForUserInput) {}

    StageKind Kind() const noexcept override { return StageKind::Item; }

    BootstrapFunc Func;
    std::uint32_t Contribution = 1;
    bool WaitForUserInput = false;
};

}  // namespace zarn::tubeway2
