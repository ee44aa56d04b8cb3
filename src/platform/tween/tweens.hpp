#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/engine/module.hpp"
#include "platform/engine/object.hpp"

namespace plat {

class Transform;

enum class LoopType {
    Restart,  // every loop runs from the start to the target
    Yoyo,     // odd loops run back from the target to the start
};

namespace detail {
struct TweenState;
}

// A tween that Tweens runs; none by default. Stays valid after the tween ended: active() turns
// false and the settings can still be read.
class TweenHandle {
public:
    TweenHandle() = default;

    // Running: neither completed nor killed, and its transform still exists.
    bool active() const noexcept;
    // Stops the tween. With complete, the transform takes the tween's end pose and on_complete
    // runs (once); without, it stays where it is and on_complete never runs. Nothing for a tween
    // that is no longer active.
    void kill(bool complete = false);

    // The settings it was made with (zeros for none).
    Vec3 euler_target() const noexcept;
    float duration() const noexcept;
    int loops() const noexcept;
    LoopType loop_type() const noexcept;
    // Time played so far over all loops.
    float elapsed() const noexcept;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class Tweens;
    explicit TweenHandle(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TweenState> state_;
};

// The engine's tweens, advanced in the animation phase by the frame's scaled delta, in the order
// they were made. The easing is ease-out-quad (fast start, slowing into the target), applied to
// each loop; a Yoyo loop going back mirrors the way out in time. Rotations take the shorter way
// from the start pose (read when the tween is made) to the target.
//
// A duration that is not above zero (NaN too) ends the tween on its first advance; an infinite
// one holds the start pose. A tween whose transform is destroyed stops without completing.
class Tweens final : public EngineModule {
public:
    // The engine's tween module, added on first use.
    static Tweens& of(Engine& engine);

    Tweens() = default;
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Turns the transform's local rotation to the Euler angles (degrees, Z then X then Y) over
    // duration seconds per loop; loops below 1 count as 1. on_complete runs once, after the last
    // loop (and after the transform took its end pose).
    TweenHandle rotate_local(Transform& transform, const Vec3& euler_target, float duration, int loops = 2,
                             LoopType loop_type = LoopType::Yoyo, std::function<void()> on_complete = {});

    // Tweens made and still active.
    std::size_t active_count() const noexcept;

    void on_phase(Phase phase, Engine& engine) override;

private:
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

// Tweens::of(the transform's engine).rotate_local(...); InvalidOperationException for a transform
// outside a scene.
TweenHandle rotate_local(Transform& transform, const Vec3& euler_target, float duration, int loops = 2,
                         LoopType loop_type = LoopType::Yoyo, std::function<void()> on_complete = {});

}  // namespace plat
