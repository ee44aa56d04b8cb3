#pragma once

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "platform/ecs/systems.hpp"
#include "support/recording_analytics_poster.hpp"

namespace zarn::tubeway2::testing {

// One system in its group over a world and the shared record, its analytics posts recorded.
struct OneSystemWorld {
    // Adds the system and starts the group (its state entered).
    void Start(std::shared_ptr<plat::ecs::ISystem> system) {
        group.add(std::move(system));
        group.inject();
        group.init();
    }
    // One frame with these events, as the systems before it in the frame pushed them.
    template <class... E>
    void Frame(const E&... events) {
        shared.Events.ResetAll();
        (shared.Events.Push(events), ...);
        group.run();
    }

    zarn::testing::ScopedRecordingPoster poster;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group{world, &shared};
};

}  // namespace zarn::tubeway2::testing
