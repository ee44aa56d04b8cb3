/*
 * Declares a system that turns a cancellation token into a state change event on the shared event
 * bus. Cancelling does nothing by itself: run has to see it, and init has to clear the flag before
 * the system can fire a second time.
 */
#pragma once

#include <string_view>
#include <utility>

#include "bootstrap/model/game_state.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Requests the next state on the first frame of its state on which the token is cancelled.
class ChangeStateOnCancelSystem final : public common::EcsSystem<ChangeStateOnCancelSystem>,
                                        public plat::ecs::IInit,
                                        public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "ChangeStateOnCancelSystem";

    ChangeStateOnCancelSystem(common::Log logger, plat::async::CancellationToken token, GameState toState)
        : _logger(std::move(logger)), _token(std::move(token)), _toState(toState) {}
    // Delegates with the null log channel, for callers that have no logger to pass.
    ChangeStateOnCancelSystem(plat::async::CancellationToken token, GameState toState)
        : ChangeStateOnCancelSystem(common::Log::Null(), std::move(token), toState) {}

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    common::Log _logger;
    plat::async::CancellationToken _token;
    GameState _toState;
    // Set by the first request and cleared only by init. If the token is still cancelled at the
    // next init, the first run after it fires again.
    bool _fired = false;
};

}  // namespace zarn::tubeway2
