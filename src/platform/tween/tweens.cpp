/*
 * Turns local rotations of transforms over time. Tweens::rotate_local records the start pose,
 * target and timing in one state, shared by the module's list and the returned handle. In the
 * animation phase on_phase advances those states, writes the poses and then drops the ended ones.
 * Killing and completing both go through finish, and the shared ended flag tells the handle and
 * the loop that a tween is over, so a handle can outlive its list entry.
 */
#include "platform/tween/tweens.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"

namespace plat {

namespace detail {

struct TweenState {
    Handle<Transform> transform;
    Quat start{1.0f, 0.0f, 0.0f, 0.0f};
    Quat target{1.0f, 0.0f, 0.0f, 0.0f};
    // Kept only so that the handle can report it; poses come from target.
    Vec3 euler_target{0.0f};
    float duration = 0.0f;
    int loops = 1;
    LoopType loop_type = LoopType::Yoyo;
    std::function<void()> on_complete;
    float elapsed = 0.0f;
    bool ended = false;
};

}  // namespace detail

namespace {

// Maps 0 to 0 and 1 to 1, ahead of linear in between: 0.5 gives 0.75.
float ease_out_quad(float x) { return x * (2.0f - x); }

// The rotation at the played time; at and past the end, the last loop's end pose.
Quat pose_at(const detail::TweenState& s, float elapsed) {
    const float total = s.duration * static_cast<float>(s.loops);
    int loop = s.loops - 1;
    // These defaults give the end pose. With two Yoyo loops, loop is 1, so the fraction flips to 0
    // and the tween ends back at its start.
    float fraction = 1.0f;
    if (elapsed < total) {
        const float loops_played = elapsed / s.duration;
        // For a duration of 2 and 2 loops, an elapsed time of 3.5 gives 1.75 loops played: loop 1,
        // fraction 0.75. The cap keeps a quotient rounded up to the loop count inside the last
        // loop.
        loop = static_cast<int>(std::min(std::floor(loops_played), static_cast<float>(s.loops - 1)));
        fraction = std::clamp(loops_played - static_cast<float>(loop), 0.0f, 1.0f);
    }
    // Flipping before the easing makes the way back retrace the way out: 0.75 becomes 0.25, eased
    // to 0.4375.
    if (s.loop_type == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
    return glm::slerp(s.start, s.target, ease_out_quad(fraction));
}

// False for NaN too, since comparisons with it fail; infinity passes.
bool finite_positive(float duration) { return duration > 0.0f; }

// Sets ended before on_complete runs, so the callback sees an inactive handle and a kill from
// inside it does nothing.
void finish(detail::TweenState& s, bool complete) {
    s.ended = true;
    if (!complete) {
        // Frees what the callback captured even while a handle keeps the state alive.
        s.on_complete = nullptr;
        return;
    }
    // The full time is not below the total, so pose_at takes its end-pose branch, also for a zero
    // or NaN duration.
    if (Transform* t = s.transform.try_get()) t->set_local_rotation(pose_at(s, s.duration * s.loops));
    // The member is emptied before the call, so the callback cannot run a second time.
    if (auto done = std::exchange(s.on_complete, nullptr)) done();
}

}  // namespace

bool TweenHandle::active() const noexcept { return state_ && !state_->ended && state_->transform; }

// An exception from on_complete reaches the caller here, while on_phase catches it.
void TweenHandle::kill(bool complete) {
    if (!active()) return;
    finish(*state_, complete);
}

Vec3 TweenHandle::euler_target() const noexcept { return state_ ? state_->euler_target : Vec3(0.0f); }
float TweenHandle::duration() const noexcept { return state_ ? state_->duration : 0.0f; }
int TweenHandle::loops() const noexcept { return state_ ? state_->loops : 0; }
LoopType TweenHandle::loop_type() const noexcept { return state_ ? state_->loop_type : LoopType::Restart; }
float TweenHandle::elapsed() const noexcept { return state_ ? state_->elapsed : 0.0f; }

Tweens& Tweens::of(Engine& engine) {
    if (Tweens* m = engine.module<Tweens>()) return *m;
    return engine.add_module(std::make_unique<Tweens>());
}

Tweens::~Tweens() = default;

TweenHandle Tweens::rotate_local(Transform& transform, const Vec3& euler_target, float duration, int loops,
                                 LoopType loop_type, std::function<void()> on_complete) {
    auto s = std::make_shared<detail::TweenState>();
    s->transform = Handle<Transform>(transform);
    // Read now rather than at the first advance; later changes to the rotation do not move the
    // start.
    s->start = transform.local_rotation();
    s->target = quat_from_euler(euler_target);
    s->euler_target = euler_target;
    s->duration = duration;
    // Keeps the last loop's index, loops - 1, at zero or above in pose_at.
    s->loops = std::max(loops, 1);
    s->loop_type = loop_type;
    s->on_complete = std::move(on_complete);
    // The list holds its own share, so the tween runs on when the caller drops the handle.
    tweens_.push_back(s);
    return TweenHandle(std::move(s));
}

std::size_t Tweens::active_count() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->ended && s->transform; }));
}

void Tweens::on_phase(Phase phase, Engine& engine) {
    if (phase != Phase::Animation) return;
    const float dt = engine.time().delta;
    // Tweens made by a completion start with the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a completion may add a tween and reallocate the list.
        const std::shared_ptr<detail::TweenState> s = tweens_[i];
        // Killed since the last sweep, perhaps by a completion earlier in this loop.
        if (s->ended) continue;
        Transform* t = s->transform.try_get();
        if (!t) {
            finish(*s, false);
            continue;
        }
        try {
            if (!finite_positive(s->duration)) {
                finish(*s, true);
                continue;
            }
            s->elapsed += dt;
            if (s->elapsed >= s->duration * static_cast<float>(s->loops)) {
                finish(*s, true);
                continue;
            }
            t->set_local_rotation(pose_at(*s, s->elapsed));
        } catch (...) {
            // Ends a tween whose pose write threw too, so that it does not fail again every frame;
            // the remaining tweens still advance.
            s->ended = true;
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    // Erased only after the loop, so that its indices stay valid.
    std::erase_if(tweens_, [](const auto& s) { return s->ended; });
}

TweenHandle rotate_local(Transform& transform, const Vec3& euler_target, float duration, int loops, LoopType loop_type,
                         std::function<void()> on_complete) {
    Engine* engine = transform.engine();
    if (!engine) throw InvalidOperationException("A tween needs a transform in a scene");
    return Tweens::of(*engine).rotate_local(transform, euler_target, duration, loops, loop_type,
                                            std::move(on_complete));
}

}  // namespace plat
