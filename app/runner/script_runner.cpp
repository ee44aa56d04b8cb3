#include "script_runner.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/base/enum_traits.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/button.hpp"

namespace zarn::app {

using tubeway2::GameState;

ScriptRunner::ScriptRunner(plat::Engine& engine, std::vector<ScriptStep> steps, int fps)
    : _engine(engine),
      _steps(std::move(steps)),
      _framesPerTick(fps / kScriptTicksPerSecond),
      _input(engine),
      _driver(engine) {
    if (fps <= 0 || fps % kScriptTicksPerSecond != 0)
        throw std::invalid_argument("the frame rate must be a multiple of 30, not " + std::to_string(fps));
}

std::optional<std::int64_t> ScriptRunner::AnchorFrame(const ScriptStep& step) const {
    if (step.Anchor == "start") return 0;
    // The parser refuses any other anchor; one made otherwise is never reached.
    const std::optional<GameState> state = plat::parse_enum<GameState>(step.Anchor);
    if (!state) return std::nullopt;
    int seen = 0;
    for (std::size_t i = 0; i < _visits.size(); ++i)
        if (_visits[i] == *state && ++seen == step.Visit) return _visitFrames[i];
    return std::nullopt;
}

// How many frames before its time a step's input is queued, so that it takes effect in the
// frame that begins at that time: a button clicks on the release, a frame after the touch; a
// touch area acts on the touch; a swipe or a tap on the game view is recognised two frames after
// the touch.
std::int64_t ScriptRunner::Lead(const ScriptStep& step) const {
    switch (step.What) {
        case ScriptStep::Kind::Press: {
            const plat::SceneObject* target = _driver.find(step.Argument);
            return target && target->get_component<plat::Button>() ? 1 : 0;
        }
        case ScriptStep::Kind::Swipe: return kSwipeLead;
        case ScriptStep::Kind::Tap: return kTapLead;
        default: return 0;
    }
}

void ScriptRunner::BeforeFrame(std::int64_t frame, const std::shared_ptr<tubeway2::GameSystems>& systems) {
    if (systems && !_systems) {
        _systems = systems;
        _autopilot = std::make_unique<Autopilot>(_engine, _systems->World(), _framesPerTick);
    }
    while (!Failed() && _next < _steps.size()) {
        const ScriptStep& step = _steps[_next];
        const std::optional<std::int64_t> anchor = AnchorFrame(step);
        if (!anchor) break;
        const std::int64_t due = *anchor + step.Ticks * _framesPerTick;
        // The longest lead first: finding a press's target each frame until then would cost a
        // search of the scene per frame.
        if (frame < due - std::max(kSwipeLead, kTapLead) || frame < due - Lead(step)) break;
        if (frame > due) {
            // The anchor came later than the step's time allows: the input would land late.
            Fail(step, "its time passed before its anchor was reached");
            break;
        }
        if (step.What == ScriptStep::Kind::Wait) {
            // Whole ticks; the parser keeps the bound within the script's time, so this cannot overflow.
            const auto ticks = static_cast<std::int64_t>(std::ceil(step.WithinSeconds * kScriptTicksPerSecond - 1e-9));
            const std::int64_t bound = ticks * _framesPerTick;
            _waits.push_back({&step, due + bound});
        } else {
            Play(step);
        }
        ++_next;
    }
    if (_autopilotOn && _autopilot && !Failed()) _autopilot->Frame();
}

void ScriptRunner::AfterFrame(std::int64_t frame) {
    if (_systems) {
        const GameState now = _systems->States().Current();
        // None reads while a state loads; only the first None is a visit.
        if (_visits.empty() || (now != GameState::None && now != _visits.back())) {
            _visits.push_back(now);
            _visitFrames.push_back(frame + 1);
        }
    }
    // Checked before the game's systems exist too: a start-up that never ends fails its wait.
    for (auto it = _waits.begin(); it != _waits.end() && !Failed();) {
        if (Holds(*it->Step)) {
            it = _waits.erase(it);
        } else if (frame >= it->Deadline) {
            Fail(*it->Step, "did not hold within its bound");
            break;
        } else {
            ++it;
        }
    }
}

bool ScriptRunner::Holds(const ScriptStep& step) const {
    switch (step.If) {
        case ScriptStep::Condition::State:
            return _systems && plat::enum_name(_systems->States().Current()) == step.Argument;
        case ScriptStep::Condition::Shown: return _driver.is_shown(step.Argument);
        case ScriptStep::Condition::Hidden: return !_driver.is_shown(step.Argument);
        case ScriptStep::Condition::Pressable: return _driver.why_not_pressable(step.Argument).empty();
        case ScriptStep::Condition::Text: try { return _driver.text_of(step.Argument) == step.Expected;
            } catch (const std::exception&) {
                return false;  // no label there (yet)
            }
        case ScriptStep::Condition::Log: return _log && _log->Logged(step.Argument, step.Anchor, step.Visit);
    }
    return false;
}

void ScriptRunner::Play(const ScriptStep& step) {
    try {
        switch (step.What) {
            case ScriptStep::Kind::Press: _driver.press(step.Argument); break;
            case ScriptStep::Kind::Slide: _driver.set_slider(step.Argument, step.Value); break;
            case ScriptStep::Kind::Tap: _input.tap(_engine.screen().centre()); break;
            case ScriptStep::Kind::Swipe: Swipe(step.Argument); break;
            case ScriptStep::Kind::Autopilot: _autopilotOn = step.Argument == "on"; break;
            case ScriptStep::Kind::Expect:
                if (!Holds(step)) Fail(step, "did not hold" + Seen(step));
                break;
            case ScriptStep::Kind::Wait: break;
        }
    } catch (const std::exception& e) {
        Fail(step, e.what());
    }
}

// What a failed text condition saw instead.
std::string ScriptRunner::Seen(const ScriptStep& step) const {
    if (step.If != ScriptStep::Condition::Text) return {};
    try {
        return ": the text is \"" + _driver.text_of(step.Argument) + "\"";
    } catch (const std::exception& e) {
        return std::string(": ") + e.what();
    }
}

void ScriptRunner::Swipe(const std::string& direction) {
    const plat::Vec2 d = direction == "left"    ? plat::Vec2(-1, 0)
                         : direction == "right" ? plat::Vec2(1, 0)
                         : direction == "up"    ? plat::Vec2(0, 1)
                                                : plat::Vec2(0, -1);
    _input.swipe(_engine.screen().centre(), d, kSwipeDistance, 1);
}

void ScriptRunner::Fail(const ScriptStep& step, const std::string& why) {
    if (!_failure) _failure = "step at line " + std::to_string(step.Line) + " \"" + step.Text + "\" " + why;
}

std::string ScriptRunner::Failure() const {
    if (_failure) return *_failure;
    if (!_waits.empty()) {
        const ScriptStep& step = *_waits.front().Step;
        return "step at line " + std::to_string(step.Line) + " \"" + step.Text + "\" was still waiting";
    }
    if (_next < _steps.size()) {
        const ScriptStep& step = _steps[_next];
        return "step at line " + std::to_string(step.Line) + " \"" + step.Text + "\" was never reached";
    }
    return {};
}

}  // namespace zarn::app
