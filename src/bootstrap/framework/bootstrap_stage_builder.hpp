/*
 * Collects children through its list-builder base and turns them into a stage. Build only forwards
 * to BuildStage, which keeps the concrete type for callers that need it.
 */
#pragma once

#include <memory>
#include <string>

#include "bootstrap/framework/bootstrap_list_builder.hpp"
#include "bootstrap/framework/bootstrap_stage.hpp"

namespace zarn::tubeway2 {

class BootstrapStageBuilder final : public BootstrapListBuilder {
public:
    explicit BootstrapStageBuilder(std::string id) : BootstrapListBuilder(std::move(id)) {}

    std::shared_ptr<const IBootstrapStage> Build() const override { return BuildStage(); }
    std::shared_ptr<const BootstrapStage> BuildStage() const;
};

}  // namespace zarn::tubeway2
