/*
 * Forwards to the builders' own add methods. The shorthands come in pairs, one for each builder
 * type, so that the chaining ones can return the concrete type they were given and its specific
 * build method stays reachable.
 */
#include "bootstrap/framework/bootstrapping_extensions.hpp"

#include <utility>

namespace zarn::tubeway2::BootstrappingExtensions {

BootstrapSequenceBuilder& Sequentially(BootstrapSequenceBuilder& builder, std::string id,
                                       const BootstrapListBuilder::SequenceCallback& callback) {
    builder.AddSequence(std::move(id), callback);
    // Returns the outer builder, so the next chained call adds a sibling of the new sequence, not
    // a child of it.
    return builder;
}

BootstrapStageBuilder& Sequentially(BootstrapStageBuilder& builder, std::string id,
                                    const BootstrapListBuilder::SequenceCallback& callback) {
    builder.AddSequence(std::move(id), callback);
    return builder;
}

BootstrapSequenceBuilder& Concurrently(BootstrapSequenceBuilder& builder, std::string id,
                                       const BootstrapListBuilder::StageCallback& callback) {
    builder.AddStage(std::move(id), callback);
    return builder;
}

BootstrapStageBuilder& Concurrently(BootstrapStageBuilder& builder, std::string id,
                                    const BootstrapListBuilder::StageCallback& callback) {
    builder.AddStage(std::move(id), callback);
    return builder;
}

BootstrapItemBuilder& AddItemWithInteraction(BootstrapSequenceBuilder& builder, std::string id,
                                             std::shared_ptr<IBootstrapExecutable> executable) {
    // The 1 is the item's weight in the progress goals; true marks it as waiting for the user.
    return builder.AddItem(std::move(id), std::move(executable), 1, true);
}

BootstrapItemBuilder& AddItemWithInteraction(BootstrapStageBuilder& builder, std::string id,
                                             std::shared_ptr<IBootstrapExecutable> executable) {
    // In a stage made up solely of such items, the non-user-input clock stops as soon as they have
    // been started.
    return builder.AddItem(std::move(id), std::move(executable), 1, true);
}

}  // namespace zarn::tubeway2::BootstrappingExtensions
