#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autopilot.hpp"
#include "bootstrap/framework/game_systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/testing/ui_driver.hpp"
#include "run_log.hpp"
#include "script.hpp"

namespace zarn::app {

// Plays an input script on the game in virtual time, a frame at a time: every step is due in
// the frame that begins at its anchor plus its ticks, and the runner queues its input so that
// it takes effect in that frame. Waits only check; they never move later steps.
class ScriptRunner {
public:
    // steps: as ParseScript gives them; fps: a multiple of 30, else std::invalid_argument.
    ScriptRunner(plat::Engine& engine, std::vector<ScriptStep> steps, int fps);

    // Before the frame with that index (from 0) runs; systems once start-up has built them.
    void BeforeFrame(std::int64_t frame, const std::shared_ptr<tubeway2::GameSystems>& systems);
    // After it ran.
    void AfterFrame(std::int64_t frame);
    // The run log that "log" conditions read; without one they never hold.
    void SetLog(const RunLog* log) { _log = log; }

    bool Failed() const { return _failure.has_value(); }
    // Every step has been played and every wait held.
    bool Finished() const { return !Failed() && _next == _steps.size() && _waits.empty(); }
    // The failure, naming the step; when the run ended early, the step it waited for.
    std::string Failure() const;
    // The states entered, in order.
    const std::vector<tubeway2::GameState>& States() const { return _visits; }

private:
    struct Wait {
        const ScriptStep* Step;
        std::int64_t Deadline;  // the last frame it may hold in
    };

    std::optional<std::int64_t> AnchorFrame(const ScriptStep& step) const;
    std::int64_t Lead(const ScriptStep& step) const;
    bool Holds(const ScriptStep& step) const;
    void Play(const ScriptStep& step);
    std::string Seen(const ScriptStep& step) const;
    void Fail(const ScriptStep& step, const std::string& why);
    void Swipe(const std::string& direction);

    plat::Engine& _engine;
    std::vector<ScriptStep> _steps;
    int _framesPerTick;
    std::shared_ptr<tubeway2::GameSystems> _systems;
    plat::InputInjector _input;
    plat::testing::UiDriver _driver;
    std::unique_ptr<Autopilot> _autopilot;
    bool _autopilotOn = false;
    std::size_t _next = 0;
    std::vector<Wait> _waits;
    std::vector<tubeway2::GameState> _visits;
    std::vector<std::int64_t> _visitFrames;
    const RunLog* _log = nullptr;
    std::optional<std::string> _failure;
};

}  // namespace zarn::app
