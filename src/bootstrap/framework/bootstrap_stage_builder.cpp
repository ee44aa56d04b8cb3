/*
 * Passes the builder's ID and the result of BuildChildren to a new shared stage.
 */
#include "bootstrap/framework/bootstrap_stage_builder.hpp"

namespace zarn::tubeway2 {

std::shared_ptr<const BootstrapStage> BootstrapStageBuilder::BuildStage() const {
    return std::make_shared<const BootstrapStage>(ID, BuildChildren());
}

}  // namespace zarn::tubeway2
