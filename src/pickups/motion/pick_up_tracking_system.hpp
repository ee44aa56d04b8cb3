#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Counts the frame's pickups into the run's analytics counters: coins by amount, everything
// else by pickup.
class PickUpTrackingSystem final : public common::EcsSystem<PickUpTrackingSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PickUpTrackingSystem";

    explicit PickUpTrackingSystem(SharedData& sharedData);

    void run(plat::ecs::Systems& systems) override;

private:
    SharedData* _sharedData;
};

}  // namespace zarn::tubeway2
