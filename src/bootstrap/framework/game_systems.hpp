#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "bootstrap/model/game_state.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system_groups.hpp"
#include "core/ecs/system_state_machine.hpp"
#include "platform/async/task.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2 {

// The whole running game: one world, the groups that run in every state (early before the
// state's own, late after) and one group set per game state. The frame runner drives it.
class GameSystems : public std::enable_shared_from_this<GameSystems> {
public:
    // A requested state change that did not happen: the state asked for and why.
    struct FailedSwitch {
        GameState State = GameState::None;
        std::exception_ptr Failure;
    };

    // Null arguments throw ArgumentNullException.
    GameSystems(std::unique_ptr<plat::ecs::World> world, common::EcsSystemGroups early, common::EcsSystemGroups late,
                std::unique_ptr<common::SystemStateMachine<GameState>> states, std::unique_ptr<SharedData> shared);
    GameSystems(const GameSystems&) = delete;
    GameSystems& operator=(const GameSystems&) = delete;
    ~GameSystems();

    // Loads and initialises the early and late sets, then enters the first state. Failures fail
    // the task.
    plat::async::Task<> Initialize(GameState initial);
    // One frame: early, the current state's run group, late. A throwing system ends the frame.
    void Run();
    // Applies the last state change requested this frame and empties the frame's event bus.
    // The switch runs on by itself (keeping this alive when a shared_ptr owns it); its failures
    // are logged on the default channel, kept as LastFailedSwitch, and the request is dropped.
    // A request for another state while a switch is under way is refused with a warning and
    // dropped too, but it is no failed switch.
    void MaybeTransition();
    // A hook of whoever drives the game headless (a recorder, not a game system): called in
    // MaybeTransition with the frame's whole bus, before the state change and the reset, so it
    // sees what the systems and the loads, signals and animation events of the frame pushed.
    using FrameRecorder = std::function<void(const SharedData&)>;
    void SetFrameRecorder(FrameRecorder recorder) { _recorder = std::move(recorder); }
    // Loss of focus or pause: early (last system first), the current state, late.
    void Defocus();

    plat::ecs::World& World() { return *_world; }
    SharedData& Shared() { return *_shared; }
    common::SystemStateMachine<GameState>& States() { return *_states; }
    const common::EcsSystemGroups& Early() const { return _early; }
    const common::EcsSystemGroups& Late() const { return _late; }
    // The latest switch requested through MaybeTransition that failed; none when all went well.
    // A failed load leaves the game without a state until the next request, so whoever drives
    // the game without a player (a headless run, a test) checks this.
    const std::optional<FailedSwitch>& LastFailedSwitch() const { return _lastFailedSwitch; }

private:
    static plat::async::Task<> SwitchState(std::shared_ptr<GameSystems> keepAlive, GameSystems* self, GameState next);

    // Declared first so the groups, which point into it, go before it.
    std::unique_ptr<plat::ecs::World> _world;
    std::unique_ptr<SharedData> _shared;
    common::EcsSystemGroups _early;
    common::EcsSystemGroups _late;
    std::unique_ptr<common::SystemStateMachine<GameState>> _states;
    std::optional<FailedSwitch> _lastFailedSwitch;
    FrameRecorder _recorder;
};

}  // namespace zarn::tubeway2
