#pragma once

#include <cstddef>
#include <string_view>

namespace plat {

class Engine;
struct FrameSnapshot;

// The phases of one frame (Engine::step), in order.
enum class Phase {
    BeginFrame,      // 0: time, injected focus / pause / deep links
    Input,           // 1: input latch and pointer events (module)
    Timers,          // 2: due timers, then the deterministic pool drains
    FixedStep,       // 3: per 0.02 s step: fixed_update, then modules (physics)
    Start,           // 4: start() of components enabled since the last pass
    Update,          // 5: update()
    MainThreadPump,  // 6: continuations posted to the main thread before the pump
    FrameAwaiters,   // 7: frame waits, then modules (load completions)
    Animation,       // 8: animators, timelines, tweens (modules)
    LateStart,       // 9: start() of components enabled in phases 4-8
    LateUpdate,      // 10: late_update()
    Camera,          // 11: camera rig (module)
    Audio,           // 12: audio middleware (module)
    Render,          // 13: modules, then the snapshot is built and presented
    EndOfFrame,      // 14: deferred destructions, quit handling, then modules
};

std::string_view enum_name(Phase phase);

namespace detail {
std::size_t next_module_type_slot() noexcept;
// A small number per module type, for the engine's kept module lookups.
template <class T>
std::size_t module_type_slot() noexcept {
    static const std::size_t slot = next_module_type_slot();
    return slot;
}
}  // namespace detail

// A part of the engine that later layers add (input, physics, animation, camera, audio,
// render, UI ...). In each phase the engine does its own work first, then calls every module
// in the order added. A module that throws is reported on the console; the frame goes on.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void on_phase(Phase /*phase*/, Engine& /*engine*/) {}
    // Phase 13, after every module's on_phase(Render).
    virtual void fill_snapshot(FrameSnapshot& /*snapshot*/, Engine& /*engine*/) {}
    // The application's pause notice and its quit, after the components have had theirs.
    virtual void on_app_pause(bool /*paused*/, Engine& /*engine*/) {}
    virtual void on_app_quit(Engine& /*engine*/) {}
};

}  // namespace plat
