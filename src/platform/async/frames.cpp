/*
 * Keeps a list of pending waits and settles them from the frame loop. Each wait request checks the
 * calling thread, returns an ended task where it can, and otherwise passes a Waiter to add(),
 * which stamps it with the current frame and queues it. tick() then goes through the queue in
 * order, ending waits that are canceled, due or failed and keeping the rest. There is no lock: the
 * list and the frame number rely on the owner-thread check.
 */
#include "platform/async/frames.hpp"

#include <cmath>

#include "platform/base/errors.hpp"

namespace plat::async {

namespace {
// Float deltas summed in double land a hair short of round targets (ten 0.1f ticks and 1 s).
constexpr double kTimeSlack = 1e-9;
}  // namespace

FrameScheduler::FrameScheduler() : owner_(std::this_thread::get_id()) {}

FrameScheduler::~FrameScheduler() { shutdown(); }

void FrameScheduler::check_thread() const {
    if (std::this_thread::get_id() != owner_)
        throw InvalidOperationException("Frame waits may only be used on the main thread.");
}

Task<> FrameScheduler::add(Waiter waiter) {
    if (closed_) return canceled();
    if (waiter.token.is_cancellation_requested())
        return from_exception(std::make_exception_ptr(OperationCanceledException()));
    // Taken before the move below, which hands the completion source to the list.
    Task<> task = waiter.done.task();
    waiter.started_in = current_frame_;
    // resume_at arrives as a count and becomes an absolute frame: delay_frames(2) asked for in
    // frame 10 stores 12, so ticks 10 and 11 leave it waiting and tick 12 ends it.
    if (waiter.kind == Kind::Frames) waiter.resume_at += current_frame_;
    waiters_.push_back(std::move(waiter));
    return task;
}

Task<> FrameScheduler::next_frame(CancellationToken token) { return delay_frames(1, std::move(token)); }

Task<> FrameScheduler::delay_frames(int n, CancellationToken token) {
    check_thread();
    // With a canceled token even n <= 0 goes on to add(), so cancellation wins over instant
    // completion.
    if (n <= 0 && !token.is_cancellation_requested()) return completed();
    Waiter w;
    w.kind = Kind::Frames;
    w.resume_at = n;
    w.token = std::move(token);
    return add(std::move(w));
}

Task<> FrameScheduler::delay(double seconds, TimeKind kind, CancellationToken token) {
    check_thread();
    // Every comparison with NaN is false, so such a wait would pass the check below and never come
    // due in tick().
    if (std::isnan(seconds)) throw ArgumentOutOfRangeException("seconds", "The delay is not a number.");
    if (seconds <= 0.0 && !token.is_cancellation_requested()) return completed();
    Waiter w;
    w.kind = Kind::Time;
    w.seconds = seconds;
    w.time_kind = kind;
    w.token = std::move(token);
    return add(std::move(w));
}

Task<> FrameScheduler::wait_until(std::function<bool()> predicate, CancellationToken token) {
    check_thread();
    if (!predicate) throw ArgumentNullException("predicate");
    // When canceled or closed, the predicate is not run at all; add() returns the canceled task.
    if (!token.is_cancellation_requested() && !closed_) {
        try {
            if (predicate()) return completed();
        } catch (...) {
            return from_exception(std::current_exception());
        }
    }
    Waiter w;
    w.kind = Kind::Predicate;
    w.predicate = std::move(predicate);
    w.token = std::move(token);
    return add(std::move(w));
}

void FrameScheduler::begin_frame(std::int64_t frame) {
    check_thread();
    current_frame_ = frame;
}

void FrameScheduler::tick(const FrameTimings& timings) {
    check_thread();
    // Only moves forward, so a tick with an older frame number leaves the value from begin_frame
    // in place.
    if (timings.frame > current_frame_) current_frame_ = timings.frame;
    if (ticking_) throw InvalidOperationException("FrameScheduler::tick is not reentrant.");
    ticking_ = true;
    // Clears the flag on every way out, including an exception.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{ticking_};
    std::vector<Waiter> batch;
    // Resumed code may ask for new waits, which push into waiters_; looping over a separate batch
    // keeps the iteration valid.
    batch.swap(waiters_);
    std::vector<Waiter> still;
    still.reserve(batch.size());
    for (Waiter& w : batch) {
        // Comes before the frame check, so a canceled wait ends even in the tick of the frame it
        // started in.
        if (w.token.is_cancellation_requested()) {
            w.done.try_set_exception(std::make_exception_ptr(OperationCanceledException()));
            continue;
        }
        if (timings.frame <= w.started_in) {
            still.push_back(std::move(w));
            continue;
        }
        bool finished = false;
        switch (w.kind) {
            case Kind::Frames: finished = timings.frame >= w.resume_at; break;
            case Kind::Time:
                switch (w.time_kind) {
                    case TimeKind::Scaled: w.elapsed += timings.delta; break;
                    case TimeKind::Unscaled: w.elapsed += timings.unscaled_delta; break;
                    case TimeKind::Real: w.elapsed += timings.real_delta; break;
                }
                finished = w.elapsed + kTimeSlack >= w.seconds;
                break;
            case Kind::Predicate: {
                try {
                    finished = w.predicate();
                } catch (...) {
                    w.done.try_set_exception(std::current_exception());
                    continue;
                }
                break;
            }
        }
        // Completing resumes main-thread awaiters right here, inside the tick.
        if (finished) w.done.try_set_result();
        else still.push_back(std::move(w));
    }
    batch.clear();
    // Waits added while ticking go after the ones that were already waiting.
    for (Waiter& w : waiters_) still.push_back(std::move(w));
    waiters_.swap(still);
}

std::size_t FrameScheduler::pending() const {
    check_thread();
    return waiters_.size();
}

void FrameScheduler::shutdown() {
    // Set before any wait is canceled, so code that resumes from a cancellation and asks for
    // another wait is turned away by add().
    closed_ = true;
    while (!waiters_.empty()) {
        std::vector<Waiter> dropped;
        dropped.swap(waiters_);
        for (Waiter& w : dropped) w.done.try_set_canceled();
    }
}

}  // namespace plat::async
