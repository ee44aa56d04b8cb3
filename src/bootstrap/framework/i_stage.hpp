#pragma once

#include <cstdint>
#include <string>

#include "bootstrap/framework/bootstrap_state.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

enum class StageKind { Sequence, Parallel, Item };

// A node of the tree one run works on; the bootstrapper makes a fresh tree for every run.
// Only the bootstrapper's own node classes derive from it, each with its own Kind().
class IStage {
public:
    virtual ~IStage() = default;
    IStage(const IStage&) = delete;
    IStage& operator=(const IStage&) = delete;

    virtual StageKind Kind() const noexcept = 0;

    std::string ID;
    BootstrapState State = BootstrapState::Pending;
    plat::Duration Elapsed{0};
    // Elapsed without the time spent waiting on the player.
    plat::Duration NonUserInputTime{0};

protected:
    explicit IStage(std::string id) : ID(std::move(id)) {}
};

// A sequence or stage: it advances by the contributions of the items below it.
class IAdvanceableStage {
public:
    virtual ~IAdvanceableStage() = default;
    virtual void Advance(std::uint32_t contribution) = 0;
    virtual float NormalizedProgress() const = 0;
};

}  // namespace zarn::tubeway2
