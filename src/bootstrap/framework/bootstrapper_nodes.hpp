#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/framework/bootstrapper.hpp"
#include "bootstrap/framework/bootstrapper_progression.hpp"
#include "bootstrap/framework/i_stage.hpp"

namespace zarn::tubeway2 {

// What sequences and stages share: children and progress.
class Bootstrapper::ListNode : public IStage, public IAdvanceableStage {
public:
    void Advance(std::uint32_t contribution) override { Progress.Advance(contribution); }
    float NormalizedProgress() const override { return Progress.Normalized(); }

    std::vector<std::shared_ptr<IStage>> Stages;
    Progression Progress;

protected:
    using IStage::IStage;
};

// Runs its children one after another.
class Bootstrapper::Sequence final : public Bootstrapper::ListNode {
public:
    explicit Sequence(std::string id) : ListNode(std::move(id)) {}
    StageKind Kind() const noexcept override { return StageKind::Sequence; }
};

// Runs its children at the same time.
class Bootstrapper::Parallel final : public Bootstrapper::ListNode {
public:
    explicit Parallel(std::string id) : ListNode(std::move(id)) {}
    StageKind Kind() const noexcept override { return StageKind::Parallel; }
};

}  // namespace zarn::tubeway2
