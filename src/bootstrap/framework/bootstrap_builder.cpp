/*
 * Lets the callback fill a local root builder and returns the sequence built from it; the callback
 * mustn't keep the reference, as the builder ends with this call.
 */
#include "bootstrap/framework/bootstrap_builder.hpp"

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

std::shared_ptr<const BootstrapSequence> BootstrapBuilder::BuildSequential(
    const std::function<void(BootstrapSequenceBuilder&)>& callback) {
    if (!callback) throw plat::ArgumentNullException("callback");
    BootstrapSequenceBuilder root("ROOT");
    callback(root);
    return root.BuildSequence();
}

}  // namespace zarn::tubeway2
