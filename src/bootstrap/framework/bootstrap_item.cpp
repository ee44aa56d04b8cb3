/*
 * Stores an item's settings and refuses one with nothing to run.
 */
#include "bootstrap/framework/bootstrap_item.hpp"

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

BootstrapItem::BootstrapItem(std::string id, BootstrapFunc func, std::uint32_t contribution, bool waitForUserInput)
    : _id(std::move(id)), _func(std::move(func)), _contribution(contribution), _waitForUserInput(waitForUserInput) {
    // Tests the member, because the parameter has already been moved from.
    if (!_func) throw plat::ArgumentNullException("func");
}

}  // namespace zarn::tubeway2
