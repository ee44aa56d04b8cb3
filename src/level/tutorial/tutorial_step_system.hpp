#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "level/model/tutorial/tutorial_step_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Moves the tutorial step of the track objects the player passes through into the run record;
// when several are passed in one frame, the last in filter order wins.
class TutorialStepSystem final : public common::EcsSystem<TutorialStepSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TutorialStepSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TutorialStepComponent, TriggerComponent, TriggeredComponent>> _passed{this};
    plat::ecs::InjectPool<TutorialStepComponent> _steps{this};
};

}  // namespace zarn::tubeway2
