/*
 * Drives groups of ECS systems by state, with three shared fields deciding what may happen: _mode
 * admits one switch at a time, _target is the state being entered, and _current is the state whose
 * groups may run. SwitchTo claims _mode, clears _current, destroys, loads and initialises, and
 * sets _current again only on success. Run and Defocus look at _current alone, so they do nothing
 * while a switch awaits its load or after one has failed. A failed destroy or load is logged and
 * rethrown, and leaves the machine ready for another switch.
 */
#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/ecs/ecs_system_groups.hpp"
#include "core/ecs/ecs_systems_extensions.hpp"
#include "core/log/log.hpp"
#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::common {

template <class T>
class InvalidStateException : public plat::Exception {
public:
    InvalidStateException(std::string message, T id) : plat::Exception(std::move(message)), ID(id) {}
    std::string_view type_name() const noexcept override { return "zarn::common::InvalidStateException"; }
    T ID;
};

class NotReadyForStateChangeException : public plat::Exception {
public:
    using plat::Exception::Exception;
    std::string_view type_name() const noexcept override { return "zarn::common::NotReadyForStateChangeException"; }
};

// One set of system groups per state; switching destroys the old state's systems, then loads
// and initialises the new state's. Between switches it runs the current state's groups. The
// machine must outlive the switches it starts.
template <class T>
class SystemStateMachine {
public:
    // A group may be unset when the state has nothing for that phase; each use tests for this
    // first.
    struct State {
        T ID{};
        EcsGroup InitSystems;
        EcsGroup RunSystems;
        EcsGroup DestroySystems;
        EcsGroup DefocusSystems;
    };

    SystemStateMachine(Log logger, std::vector<std::pair<T, EcsSystemGroups>> states) : _logger(std::move(logger)) {
        // With duplicate ids the lookups return the first entry, so a later one is never entered.
        for (auto& [id, groups] : states)
            _states.push_back(State{id, std::move(groups.Init), std::move(groups.Run), std::move(groups.Destroy),
                                    std::move(groups.Defocus)});
    }
    SystemStateMachine(const SystemStateMachine&) = delete;
    SystemStateMachine& operator=(const SystemStateMachine&) = delete;

    // T{} also stands for "no current state", so a state whose ID equals T{} cannot be told from
    // none here.
    T Current() const { return _current ? _current->ID : T{}; }
    T Target() const { return _target ? _target->ID : T{}; }
    // A switch is under way: a SwitchTo to any state but the target would be refused.
    bool IsSwitching() const { return _mode.load() == Switching; }
    // The groups of a state, to look at; null for a state the machine does not have.
    const State* StateOf(const T& id) const {
        for (const State& s : _states)
            if (s.ID == id) return &s;
        return nullptr;
    }

    plat::async::Task<> SwitchTo(T id) {
        State* next = Find(id);
        if (!next) {
            const std::string message = plat::format("Cannot switch to undefined state: {0}", id);
            _logger.Error(message);
            throw InvalidStateException<T>(message, id);
        }
        // _current is null during a switch, so this matches only a settled state. While going from
        // A to B, a request for A passes this test and is refused below, and one for B returns
        // without waiting for the load.
        if (_current && _current->ID == id) {
            _logger.WarningFormat("Already in state: {0}", id);
            co_return;
        }
        int ready = Ready;
        // Testing and claiming are one atomic step, so two callers cannot both start a switch.
        if (!_mode.compare_exchange_strong(ready, Switching)) {
            if (_target && _target->ID == id) {
                _logger.InfoFormat("Already in transition to state: {0}", _target->ID);
                co_return;
            }
            _logger.Error("Not ready for state change");
            throw NotReadyForStateChangeException("Not ready for state change");
        }
        _target = next;
        if (_current) {
            _logger.InfoFormat("Transition from {0} to {1}", _current->ID, id);
            State* leaving = _current;
            // Stays null if the destroy or the load fails; the next switch, even back to the same
            // id, then has no state to destroy.
            _current = nullptr;
            if (leaving->DestroySystems) {
                // A failing destroy ends the switch like a failing load, so a later switch is
                // still accepted instead of the machine staying "switching" for good.
                try {
                    EcsSystemsExtensions::DestroyWithoutClear(*leaving->DestroySystems);
                } catch (...) {
                    const std::exception_ptr failure = std::current_exception();
                    EndSwitch();
                    _logger.ErrorFormat("Error while destroying systems of state: {0}", leaving->ID);
                    _logger.Exception(failure);
                    std::rethrow_exception(failure);
                }
            }
        } else {
            _logger.InfoFormat("Transition to {0}", id);
        }
        std::exception_ptr failure;
        try {
            if (next->InitSystems) {
                co_await EcsSystemsExtensions::Load(*next->InitSystems);
                next->InitSystems->init();
            }
            _current = next;
        } catch (...) {
            // Held until EndSwitch has run, so success and failure release the machine in one
            // place and whoever receives the exception can switch again.
            failure = std::current_exception();
        }
        EndSwitch();
        if (failure) {
            _logger.Error("Error while loading loading systems");
            _logger.Exception(failure);
            std::rethrow_exception(failure);
        }
    }

    void Run() {
        if (_current && _current->RunSystems) _current->RunSystems->run();
    }

    void Defocus() {
        if (_current && _current->DefocusSystems) EcsSystemsExtensions::Defocus(*_current->DefocusSystems);
    }

private:
    static constexpr int Ready = 0;
    static constexpr int Switching = 1;

    void EndSwitch() {
        // Cleared before _mode is released; the other way round, a new switch could claim the
        // machine and then lose its target.
        _target = nullptr;
        _mode.exchange(Ready);
    }

    State* Find(const T& id) {
        for (State& s : _states)
            if (s.ID == id) return &s;
        return nullptr;
    }

    Log _logger;
    // Filled only in the constructor. _current and _target point into it, so adding states later
    // could reallocate it and leave them dangling.
    std::vector<State> _states;
    std::atomic<int> _mode{Ready};
    State* _current = nullptr;
    State* _target = nullptr;
};

}  // namespace zarn::common
