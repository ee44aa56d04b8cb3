/*
 * Describes a start-up sequence as an ordered list of children behind const accessors, from which
 * the bootstrapper builds its own run-time nodes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/framework/i_bootstrap_stage.hpp"

namespace zarn::tubeway2 {

// Children that run one after another.
class BootstrapSequence final : public IBootstrapStage {
public:
    // A null child throws ArgumentNullException.
    explicit BootstrapSequence(std::string id, std::vector<std::shared_ptr<const IBootstrapStage>> stages = {});

    const std::string& ID() const override { return _id; }
    // Prepare casts to this class on the strength of this value alone, so no other class may
    // return it.
    BootstrapStageKind Kind() const override { return BootstrapStageKind::Sequence; }
    const std::vector<std::shared_ptr<const IBootstrapStage>>& Stages() const { return _stages; }

private:
    std::string _id;
    std::vector<std::shared_ptr<const IBootstrapStage>> _stages;
};

}  // namespace zarn::tubeway2
