/*
 * Drops the configuration first, then releases its load if there is one.
 */
#include "level/model/level_scheduler_component.hpp"

namespace zarn::tubeway2 {

void LevelSchedulerComponent::AutoReset() {
    Config.reset();
    if (Handle.valid()) Handle.release();
    Handle = {};
}

}  // namespace zarn::tubeway2
