/*
 * Passes the builder's ID and the result of BuildChildren to a new shared sequence.
 */
#include "bootstrap/framework/bootstrap_sequence_builder.hpp"

namespace zarn::tubeway2 {

std::shared_ptr<const BootstrapSequence> BootstrapSequenceBuilder::BuildSequence() const {
    return std::make_shared<const BootstrapSequence>(ID, BuildChildren());
}

}  // namespace zarn::tubeway2
