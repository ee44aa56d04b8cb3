/*
 * Polls the engine's input once per run, hands touch 0 to the tracker and pushes a recognised
 * gesture into the shared events, where the player input system picks it up.
 */
#include "player/input/gesture_input_system.hpp"

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "player/model/configs/input_config.hpp"
#include "player/model/events/gesture_event.hpp"

namespace zarn::tubeway2 {

namespace {

float SwipeThresholdOf(const InputConfig* config) {
    static const InputConfig defaults;
    return (config ? *config : defaults).SwipeThreshold;
}

}  // namespace

GestureInputSystem::GestureInputSystem(const InputConfig* config)
    : _touchTracker(SwipeThresholdOf(config), TouchTracker::DefaultDoubletapTimeframe) {}

void GestureInputSystem::run(plat::ecs::Systems&) {
    const plat::Input& input = plat::Input::of(plat::Engine::current());
    // With no finger down there is no touch 0 to read, and the tracker keeps its state.
    if (input.touch_count() < 1) return;
    TouchGesture gesture;
    if (_touchTracker.OnTouch(input.touch(0), gesture)) _shared->Events.Push(GestureEvent(gesture));
}

}  // namespace zarn::tubeway2
