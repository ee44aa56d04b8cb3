#pragma once

#include <utility>

#include "level/model/configs/level_scheduler_config_reference.hpp"

namespace zarn::tubeway2 {

// A request to replace the active level scheduler; the last one of a frame is loaded.
struct LevelSchedulerChangeEvent {
    LevelSchedulerConfigReference Reference;

    LevelSchedulerChangeEvent() = default;
    explicit LevelSchedulerChangeEvent(LevelSchedulerConfigReference reference) : Reference(std::move(reference)) {}
};

}  // namespace zarn::tubeway2
