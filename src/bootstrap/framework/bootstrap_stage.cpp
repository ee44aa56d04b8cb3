/*
 * Constructs a stage from its id and children, refusing a list that holds a null.
 */
#include "bootstrap/framework/bootstrap_stage.hpp"

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

std::vector<std::shared_ptr<const IBootstrapStage>> Checked(
    std::vector<std::shared_ptr<const IBootstrapStage>> stages) {
    // This runs in the member initialiser, so a null child throws before a stage exists; an empty
    // list passes.
    for (const auto& stage : stages)
        if (!stage) throw plat::ArgumentNullException("stages");
    return stages;
}

}  // namespace

BootstrapStage::BootstrapStage(std::string id, std::vector<std::shared_ptr<const IBootstrapStage>> stages)
    : _id(std::move(id)), _stages(Checked(std::move(stages))) {}

}  // namespace zarn::tubeway2
