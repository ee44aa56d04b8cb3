#pragma once

#include <memory>
#include <string>

#include "bootstrap/framework/bootstrap_item_builder.hpp"
#include "bootstrap/framework/bootstrap_list_builder.hpp"
#include "bootstrap/framework/bootstrap_sequence_builder.hpp"
#include "bootstrap/framework/bootstrap_stage_builder.hpp"
#include "bootstrap/framework/i_bootstrap_executable.hpp"

// The game's shorthands for writing its start-up tree; each returns the builder it was given.
namespace zarn::tubeway2::BootstrappingExtensions {

BootstrapSequenceBuilder& Sequentially(BootstrapSequenceBuilder& builder, std::string id,
                                       const BootstrapListBuilder::SequenceCallback& callback);
BootstrapStageBuilder& Sequentially(BootstrapStageBuilder& builder, std::string id,
                                    const BootstrapListBuilder::SequenceCallback& callback);

BootstrapSequenceBuilder& Concurrently(BootstrapSequenceBuilder& builder, std::string id,
                                       const BootstrapListBuilder::StageCallback& callback);
BootstrapStageBuilder& Concurrently(BootstrapStageBuilder& builder, std::string id,
                                    const BootstrapListBuilder::StageCallback& callback);

// An item that waits on the player: contribution 1, its time kept out of the start-up time.
// Returns the new item's builder, as AddItem does.
BootstrapItemBuilder& AddItemWithInteraction(BootstrapSequenceBuilder& builder, std::string id,
                                             std::shared_ptr<IBootstrapExecutable> executable);
BootstrapItemBuilder& AddItemWithInteraction(BootstrapStageBuilder& builder, std::string id,
                                             std::shared_ptr<IBootstrapExecutable> executable);

}  // namespace zarn::tubeway2::BootstrappingExtensions
