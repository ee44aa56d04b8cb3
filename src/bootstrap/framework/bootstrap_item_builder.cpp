/*
 * Holds an item's settings until Build turns them into a BootstrapItem.
 */
#include "bootstrap/framework/bootstrap_item_builder.hpp"

namespace zarn::tubeway2 {

BootstrapItemBuilder::BootstrapItemBuilder(std::string id, BootstrapFunc func, std::uint32_t contribution,
                                           bool waitForUserInput)
    : ID(std::move(id)), Func(std::move(func)), Contribution(contribution), WaitForUserInput(waitForUserInput) {}

// Copies the fields, so the builder can be changed and built again without affecting items made
// earlier.
std::shared_ptr<const IBootstrapStage> BootstrapItemBuilder::Build() const {
    return std::make_shared<const BootstrapItem>(ID, Func, Contribution, WaitForUserInput);
}

}  // namespace zarn::tubeway2
