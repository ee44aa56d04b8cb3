#pragma once

#include <string_view>

#include "bootstrap/model/end_run_position_event.hpp"
#include "bootstrap/model/game_component.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Owns the game entity: made when the group initialises, with its GameComponent and an empty
// end-of-run position buffer; removed when the group is destroyed.
class GameSystem final : public common::EcsSystem<GameSystem>, public plat::ecs::IInit, public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "GameSystem";

    void init(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<GameComponent>> _games{this};
    plat::ecs::InjectPool<GameComponent> _gamePool{this};
    plat::ecs::InjectPool<common::event::EventComponent<EndRunPositionEvent>> _endRunPositions{this};
};

}  // namespace zarn::tubeway2
