#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "meta/model/gamedata/dasher_ladder.hpp"
#include "platform/ecs/inject.hpp"
#include "ui/model/events/ui_screen_event.hpp"

namespace zarn::tubeway2 {

// After a run that raised the high score onto or past a step of the current dasher's ladder,
// opens the score ladder once, on entering Transition.
class NewHighScoreLadderSystem final : public common::EcsSystem<NewHighScoreLadderSystem>, public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "NewHighScoreLadderSystem";

    explicit NewHighScoreLadderSystem(Gamedata::LadderCollection ladderCollection);

    void init(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<common::event::EventComponent<UIScreenEvent>>> _uiFilter{this};
    plat::ecs::InjectPool<common::event::EventComponent<UIScreenEvent>> _uiEventPool{this};
    Gamedata::LadderCollection _ladderCollection;
};

}  // namespace zarn::tubeway2
