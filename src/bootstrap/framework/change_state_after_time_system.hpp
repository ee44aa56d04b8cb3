#pragma once

#include <string_view>
#include <utility>

#include "bootstrap/model/game_state.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/base/time.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Requests the next state once the span has passed in scaled game time since the state was
// entered, so paused time does not count. A span of zero or less fires on the first frame.
class ChangeStateAfterTimeSystem final : public common::EcsSystem<ChangeStateAfterTimeSystem>,
                                         public plat::ecs::IInit,
                                         public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "ChangeStateAfterTimeSystem";

    ChangeStateAfterTimeSystem(common::Log logger, plat::Duration timespan, GameState toState)
        : _logger(std::move(logger)), _timespan(timespan), _toState(toState) {}
    ChangeStateAfterTimeSystem(plat::Duration timespan, GameState toState)
        : ChangeStateAfterTimeSystem(common::Log::Null(), timespan, toState) {}

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    common::Log _logger;
    plat::Duration _timespan;
    GameState _toState;
    float _secondsPassed = 0.0f;
    bool _fired = false;
};

}  // namespace zarn::tubeway2
