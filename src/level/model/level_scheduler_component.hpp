#pragma once

#include "level/model/configs/level_scheduler_config.hpp"
#include "platform/assets/load_handle.hpp"

namespace zarn::tubeway2 {

// The active level scheduler configuration, with the load that keeps it loaded.
struct LevelSchedulerComponent {
    plat::Handle<LevelSchedulerConfig> Config;
    plat::LoadHandle<LevelSchedulerConfig> Handle;

    // Runs when the component is added and when it is removed: lets go of the configuration and
    // releases its load.
    void AutoReset();
};

}  // namespace zarn::tubeway2
