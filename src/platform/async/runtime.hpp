#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/async/context.hpp"
#include "platform/async/frames.hpp"
#include "platform/async/timers.hpp"
#include "platform/base/time.hpp"

namespace plat::async {

// The process's async runtime: the main-thread dispatcher, the thread pool, the timer service
// over the given clock and the frame scheduler. Only one is installed at a time.
//
// Constructing it installs it as current, marks the constructing thread as the main thread and
// makes the dispatcher that thread's context. Construct and destroy it on the main thread.
//
// Destruction ends what still waits on it, in this order: frame waits end canceled, timers are
// dropped (delays end canceled), the pool stops (queued jobs are dropped, their tasks end
// canceled), the dispatcher drops its queue (posted resumptions destroy their coroutines, whose
// tasks end canceled); then the threads of run_long are joined (their functions must end, e.g. by
// watching a token) and the runtime is uninstalled.
class Runtime {
public:
    // The clock must outlive the runtime. InvalidOperationException when one is installed already.
    explicit Runtime(const Clock& clock, PoolMode mode = PoolMode::deterministic());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // InvalidOperationException when none is installed.
    static Runtime& current();
    static Runtime* try_current() noexcept;

    MainThreadDispatcher& main() noexcept { return dispatcher_; }
    ThreadPool& pool() noexcept { return *pool_; }
    TimerService& timers() noexcept { return timers_; }
    FrameScheduler& frames() noexcept { return frames_; }
    const Clock& clock() const noexcept { return clock_; }

    // A whole frame for tests and tools without an engine: timers.fire_due(), pool.drain() (in
    // deterministic mode), main.pump(), frames.tick(). The engine's loop orders these itself.
    // Without timings: the next frame number and the clock time since the previous run_frame
    // as every delta. Returns the timings used.
    FrameTimings run_frame();
    void run_frame(const FrameTimings& timings);

    // Starts fn on a thread of its own, joined by the destructor.
    void start_long(std::function<void()> fn);

private:
    struct Install {
        explicit Install(Runtime* self);
        ~Install();
        Runtime* self;
    };
    struct LongThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    Install install_;
    const Clock& clock_;
    MainThreadDispatcher dispatcher_;
    std::unique_ptr<ThreadPool> pool_;
    TimerService timers_;
    FrameScheduler frames_;
    Context* previous_context_ = nullptr;
    std::int64_t frame_ = 0;
    Duration last_frame_time_{0};
    std::mutex long_mu_;
    std::vector<LongThread> long_threads_;
    bool long_closed_ = false;
};

}  // namespace plat::async
