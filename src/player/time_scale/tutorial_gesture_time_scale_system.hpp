#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/input/gesture.hpp"
#include "player/model/input/player_input_component.hpp"
#include "player/model/time_scale/game_time_scale_curve_component.hpp"

namespace zarn::tubeway2 {

// Plays a running tutorial slow motion in real time, so that its own slowing does not stretch
// it; blocks the other gestures while it lasts, if asked, and ends it when the curve is over or
// when the player makes the gesture being taught.
class TutorialGestureTimeScaleSystem final : public common::EcsSystem<TutorialGestureTimeScaleSystem>,
                                             public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TutorialGestureTimeScaleSystem";

    void run(plat::ecs::Systems& systems) override;

    // With blockOthers, every gesture but resetGesture is blocked with no end.
    void BlockGestures(bool blockOthers, Gesture resetGesture);
    void UnBlockGestures();

private:
    // Restores the normal speed, lifts the blocks it set and ends the slow motion.
    void End(plat::ecs::Entity e, const GameTimeScaleCurveComponent& curve);

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<GameTimeScaleCurveComponent>> _slowMotions{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerInputComponent>> _inputs{this};
    plat::ecs::InjectPool<GameTimeScaleCurveComponent> _curves{this};
    plat::ecs::InjectPool<PlayerInputComponent> _input{this};
};

}  // namespace zarn::tubeway2
