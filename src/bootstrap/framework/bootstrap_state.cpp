/*
 * Maps a state to the name that analytics receive with an item's step.
 */
#include "bootstrap/framework/bootstrap_state.hpp"

namespace zarn::tubeway2 {

std::string_view enum_name(BootstrapState state) {
    switch (state) {
        case BootstrapState::Pending: return "Pending";
        case BootstrapState::Completed: return "Completed";
        case BootstrapState::Failed: return "Failed";
    }
    // A value outside the enum gives an empty view.
    return {};
}

}  // namespace zarn::tubeway2
