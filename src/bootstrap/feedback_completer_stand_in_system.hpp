#pragma once

#include <cstdint>
#include <string_view>

#include "bootstrap/feedback_flight_stand_in_component.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/score/powerup_feedback_component.hpp"
#include "pickups/model/score/score_feedback_component.hpp"
#include "pickups/model/score/trigger_feedback_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Stand-in for the run screen's feedback widgets until the run screen exists, so that headless
// runs credit deferred score and multipliers. It takes over each triggered feedback entity as
// the screen would spawn its widget (clearing IsTriggered) and marks it IsCompleted a fixed
// number of frames later, as the widget's flight would end. Power-up feedback is taken only for
// the power-ups the run screen has a slot for; any other stays triggered. It credits nothing:
// the score system does, on seeing IsCompleted.
class FeedbackCompleterStandInSystem final : public common::EcsSystem<FeedbackCompleterStandInSystem>,
                                             public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "FeedbackCompleterStandInSystem";

    // flightFrames: frames from the one the feedback was made in to the one it completes in
    // (0: the same frame); negative throws ArgumentOutOfRangeException.
    explicit FeedbackCompleterStandInSystem(std::int32_t flightFrames);

    void run(plat::ecs::Systems& systems) override;

private:
    void Launch(plat::ecs::Entity e);

    std::int32_t _flightFrames;
    plat::ecs::InjectFilter<plat::ecs::Inc<ScoreFeedbackComponent, TriggerFeedbackComponent>> _scores{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PowerupFeedbackComponent, TriggerFeedbackComponent>> _powerups{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TriggerFeedbackComponent, FeedbackFlightStandInComponent>> _flights{this};
    plat::ecs::InjectPool<TriggerFeedbackComponent> _triggers{this};
    plat::ecs::InjectPool<PowerupFeedbackComponent> _powerupPool{this};
    plat::ecs::InjectPool<FeedbackFlightStandInComponent> _flightPool{this};
};

}  // namespace zarn::tubeway2
