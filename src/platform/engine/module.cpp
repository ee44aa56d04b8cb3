/*
 * Names the frame phases and hands out the slot numbers that module_type_slot keeps, one per
 * module type.
 */
#include "platform/engine/module.hpp"

#include <atomic>

namespace plat {

std::string_view enum_name(Phase phase) {
    switch (phase) {
        case Phase::BeginFrame: return "BeginFrame";
        case Phase::Input: return "Input";
        case Phase::Timers: return "Timers";
        case Phase::FixedStep: return "FixedStep";
        case Phase::Start: return "Start";
        case Phase::Update: return "Update";
        case Phase::MainThreadPump: return "MainThreadPump";
        case Phase::FrameAwaiters: return "FrameAwaiters";
        case Phase::Animation: return "Animation";
        case Phase::LateStart: return "LateStart";
        case Phase::LateUpdate: return "LateUpdate";
        case Phase::Camera: return "Camera";
        case Phase::Audio: return "Audio";
        case Phase::Render: return "Render";
        case Phase::EndOfFrame: return "EndOfFrame";
    }
    // Reached only by a value that matches no enumerator, such as a cast integer; the name is then
    // empty.
    return {};
}

namespace detail {
std::size_t next_module_type_slot() noexcept {
    static std::atomic<std::size_t> next{0};
    // Relaxed order is enough because only uniqueness matters: the first call returns 0, the next
    // 1.
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

}  // namespace plat
