/*
 * Destroys the owning object in its start callback rather than merely disabling it.
 */
#include "presentation/animation/just_disable_this.hpp"

namespace zarn::tubeway2 {

void JustDisableThis::start() { owner().destroy(); }

}  // namespace zarn::tubeway2
