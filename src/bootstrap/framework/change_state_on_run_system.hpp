#pragma once

#include <string_view>

#include "bootstrap/model/game_state.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Requests the next state on the first frame of its own, once per entry into that state.
class ChangeStateOnRunSystem final : public common::EcsSystem<ChangeStateOnRunSystem>,
                                     public plat::ecs::IInit,
                                     public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "ChangeStateOnRunSystem";

    explicit ChangeStateOnRunSystem(GameState toState) : _toState(toState) {}

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    GameState _toState;
    bool _fired = false;
};

}  // namespace zarn::tubeway2
