#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/motion/motion_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Runs every timed motion: Updating until its time is up, Finished in the frame it is (the
// callback then gets 1), Retired from the next frame on. The component is never removed.
class MotionSystem final : public common::EcsSystem<MotionSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "MotionSystem";
    using State = MotionState;

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<MotionComponent>> _motions{this};
    plat::ecs::InjectPool<MotionComponent> _motionPool{this};
};

}  // namespace zarn::tubeway2
