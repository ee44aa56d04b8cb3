#include "bootstrap/framework/game_systems.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "bootstrap/model/state_change_event.hpp"
#include "core/ecs/ecs_systems_extensions.hpp"
#include "core/log/logs.hpp"
#include "platform/async/when_all.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {

GameSystems::GameSystems(std::unique_ptr<plat::ecs::World> world, common::EcsSystemGroups early,
                         common::EcsSystemGroups late, std::unique_ptr<common::SystemStateMachine<GameState>> states,
                         std::unique_ptr<SharedData> shared)
    : _world(std::move(world)),
      _shared(std::move(shared)),
      _early(std::move(early)),
      _late(std::move(late)),
      _states(std::move(states)) {
    if (!_world) throw plat::ArgumentNullException("world");
    if (!_states) throw plat::ArgumentNullException("states");
    if (!_shared) throw plat::ArgumentNullException("shared");
}

GameSystems::~GameSystems() = default;

plat::async::Task<> GameSystems::Initialize(GameState initial) {
    std::vector<plat::async::Task<>> loads;
    if (_early.Init) loads.push_back(common::EcsSystemsExtensions::Load(*_early.Init));
    if (_late.Init) loads.push_back(common::EcsSystemsExtensions::Load(*_late.Init));
    co_await plat::async::when_all(std::move(loads));
    if (_early.Init) _early.Init->init();
    if (_late.Init) _late.Init->init();
    co_await _states->SwitchTo(initial);
}

void GameSystems::Run() {
    _shared->State.Current = _states->Current();
    if (_early.Run) _early.Run->run();
    _states->Run();
    if (_late.Run) _late.Run->run();
}

void GameSystems::MaybeTransition() {
    if (_recorder) _recorder(*_shared);
    StateChangeEvent request;
    const bool requested = _shared->Events.Last(request);
    _shared->Events.ResetAll();
    if (!requested) return;
    // Refused as a request for the current state is: the game is fine, only the request came
    // too early (a signal that fires on every pass of a timeline loop, say).
    if (_states->IsSwitching() && _states->Target() != request.NextState) {
        common::Logs::Default().WarningFormat("Not ready for state change to {0}: still switching to {1}",
                                              request.NextState, _states->Target());
        return;
    }
    // Kept alive by the switch when owned by a shared_ptr, so a loading switch never outlives it.
    plat::async::forget(SwitchState(weak_from_this().lock(), this, request.NextState));
}

plat::async::Task<> GameSystems::SwitchState(std::shared_ptr<GameSystems> keepAlive, GameSystems* self,
                                             GameState next) {
    (void)keepAlive;
    std::exception_ptr failure;
    try {
        co_await self->_states->SwitchTo(next);
    } catch (...) {
        failure = std::current_exception();
    }
    // The request is not retried: the bus it came from has been cleared already.
    if (failure) {
        const common::Log& log = common::Logs::Default();
        log.Error("Error while switching states:");
        log.Exception(failure);
        log.ErrorFormat("Could not switch to state {0}", next);
        self->_lastFailedSwitch = FailedSwitch{next, failure};
    }
}

void GameSystems::Defocus() {
    if (_early.Defocus) common::EcsSystemsExtensions::Defocus(*_early.Defocus);
    _states->Defocus();
    if (_late.Defocus) common::EcsSystemsExtensions::Defocus(*_late.Defocus);
}

}  // namespace zarn::tubeway2
