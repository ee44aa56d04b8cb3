#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "bootstrap/framework/i_bootstrap_stage.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// A start-up operation: its synchronous part runs at the call, the rest is the task.
using BootstrapFunc = std::function<plat::async::Task<>(const IBootstrapContext&)>;

// A leaf of the start-up description.
class BootstrapItem final : public IBootstrapStage {
public:
    // An empty func throws ArgumentNullException.
    BootstrapItem(std::string id, BootstrapFunc func, std::uint32_t contribution = 1, bool waitForUserInput = false);

    const std::string& ID() const override { return _id; }
    BootstrapStageKind Kind() const override { return BootstrapStageKind::Item; }
    const BootstrapFunc& Func() const { return _func; }
    // Its weight in the progress of every enclosing sequence and stage.
    std::uint32_t Contribution() const { return _contribution; }
    // Time spent waiting on the player does not count as start-up time.
    bool WaitForUserInput() const { return _waitForUserInput; }

private:
    std::string _id;
    BootstrapFunc _func;
    std::uint32_t _contribution;
    bool _waitForUserInput;
};

}  // namespace zarn::tubeway2
