#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/input/ui_touch_tracker.hpp"

namespace zarn::tubeway2 {

class InputConfig;

// Early in every frame: feeds the first finger to the touch tracker and pushes each gesture it
// recognises as a GestureEvent. Other fingers are ignored.
class GestureInputSystem final : public common::EcsSystem<GestureInputSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "GestureInputSystem";

    // Swipes start at the config's SwipeThreshold; no config: the defaults of a new one.
    explicit GestureInputSystem(const InputConfig* config);

    void run(plat::ecs::Systems& systems) override;

private:
    UITouchTracker _touchTracker;
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
