#pragma once

#include <string_view>

#include "bootstrap/model/game_component.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/time_scale/curve_time_scale_data_component.hpp"
#include "player/model/time_scale/game_time_scale_curve_component.hpp"

namespace zarn::tubeway2 {

// Starts a tutorial slow motion when the player passes a level object carrying a time-scale
// curve; a second one restarts it with its own data.
class TutorialTimeScaleInteractSystem final : public common::EcsSystem<TutorialTimeScaleInteractSystem>,
                                              public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TutorialTimeScaleInteractSystem";

    void run(plat::ecs::Systems& systems) override;

    // Copies the authored slow motion and starts it from the beginning.
    static void SetGameCurveData(GameTimeScaleCurveComponent& target, const CurveTimeScaleDataComponent& source);

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<CurveTimeScaleDataComponent, TriggeredComponent>> _triggered{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<GameComponent>> _game{this};
    plat::ecs::InjectPool<CurveTimeScaleDataComponent> _curveData{this};
    plat::ecs::InjectPool<GameTimeScaleCurveComponent> _gameCurve{this};
};

}  // namespace zarn::tubeway2
