#pragma once

#include <memory>

#include "bootstrap/model/state_data.hpp"
#include "bootstrap/model/time_data.hpp"
#include "core/event/events.hpp"
#include "debug/model/console_data.hpp"
#include "debug/model/debug_settings.hpp"
#include "meta/model/player_profile.hpp"
#include "pickups/model/run_data.hpp"

namespace zarn::tubeway2 {

// The record every system of the running game shares.
struct SharedData {
    SharedData();
    SharedData(const SharedData&) = delete;
    SharedData& operator=(const SharedData&) = delete;

    // The gameplay bus: cleared by the runner after every frame.
    common::event::Events Events{10};
    // The timeline bus: cleared by the timeline system, not by the runner.
    common::event::Events TimelineEvents{10};
    StateData State;
    TimeData Time;
    ConsoleData Console;
    std::shared_ptr<DebugSettings> Debug;
    std::shared_ptr<RunData> Run;
    std::shared_ptr<PlayerProfile> Profile;
};

}  // namespace zarn::tubeway2
