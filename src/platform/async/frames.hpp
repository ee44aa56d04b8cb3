#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace plat::async {

// What one frame's tick passes to the waits: the engine fills it in.
struct FrameTimings {
    std::int64_t frame = 0;
    float delta = 0.0f;           // scaled by the time scale
    float unscaled_delta = 0.0f;  // game time without the scale
    double real_delta = 0.0;      // wall (or manual clock) time
};

enum class TimeKind { Scaled, Unscaled, Real };

// Waits bound to the frame loop. Main-thread only: every member throws InvalidOperationException
// on another thread than the one that constructed it. Everything resumes inside tick(), which the
// engine calls once per frame (in its update phase). A wait counts whole frames: one started in
// frame N (before or during its tick) counts from frame N + 1, so "the next frame" is never the
// current one. The engine announces each frame with begin_frame; without it the frame of the
// last tick counts as the current one.
//
// Cancellation: a token already canceled at the call returns a canceled task; one canceled later
// ends the wait canceled (OperationCanceledException) at the next tick, before anything else of
// that wait runs (a wait_until predicate is not called again).
class FrameScheduler {
public:
    FrameScheduler();
    // Ends every wait canceled.
    ~FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // Resumes at the first tick after the call.
    Task<> next_frame(CancellationToken token = {});
    // Resumes at the n-th tick after the call; n <= 0 is complete at once.
    Task<> delay_frames(int n, CancellationToken token = {});
    // Adds up the matching delta of each tick (scaled time stands still at time scale 0) and
    // resumes at the tick that reaches seconds; seconds <= 0 is complete at once. A NaN throws
    // ArgumentOutOfRangeException.
    Task<> delay(double seconds, TimeKind kind, CancellationToken token = {});
    // Checks the predicate at the call (true: complete at once) and then once per tick. A
    // predicate that throws faults the wait.
    Task<> wait_until(std::function<bool()> predicate, CancellationToken token = {});

    // The frame that is starting; waits started from now on count from the next one.
    void begin_frame(std::int64_t frame);
    void tick(const FrameTimings& timings);
    std::size_t pending() const;

    // Ends every wait canceled; waits asked for later are canceled at once. Idempotent.
    void shutdown();

private:
    enum class Kind { Frames, Time, Predicate };
    struct Waiter {
        Kind kind = Kind::Frames;
        std::int64_t started_in = 0;  // the frame the wait was asked for in; its tick does not count
        std::int64_t resume_at = 0;   // frames: the frame whose tick ends the wait
        double seconds = 0.0;
        double elapsed = 0.0;
        TimeKind time_kind = TimeKind::Scaled;
        std::function<bool()> predicate;
        CancellationToken token;
        TaskCompletionSource<> done;
    };

    void check_thread() const;
    Task<> add(Waiter waiter);

    std::thread::id owner_;
    std::int64_t current_frame_ = 0;
    std::vector<Waiter> waiters_;
    bool ticking_ = false;
    bool closed_ = false;
};

}  // namespace plat::async
