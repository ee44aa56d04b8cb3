/*
 * Ties the dispatcher, pool, timers and frame scheduler to one process-wide pointer and drives
 * them a frame at a time. The constructor claims the pointer before it builds the other parts, and
 * the destructor shuts them down and joins the long threads while the pointer is still set, so
 * code running during teardown can still find this runtime. Threads from start_long run outside
 * the frame cycle and are tracked under long_mu_.
 */
#include "platform/async/runtime.hpp"

#include "platform/async/unobserved.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/threads.hpp"

namespace plat::async {

namespace {
std::atomic<Runtime*> g_current{nullptr};
}

// Swaps the pointer in only when it is null, so of two threads racing to install, one wins and the
// other throws. The throw leaves the winner installed, because the destructor of a half-built
// Install does not run.
Runtime::Install::Install(Runtime* runtime) : self(runtime) {
    Runtime* expected = nullptr;
    if (!g_current.compare_exchange_strong(expected, runtime, std::memory_order_acq_rel))
        throw InvalidOperationException("An async runtime is already installed.");
}

Runtime::Install::~Install() {
    Runtime* expected = self;
    g_current.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

Runtime::Runtime(const Clock& clock, PoolMode mode)
    : install_(this),
      clock_(clock),
      pool_(std::make_unique<ThreadPool>(mode)),
      timers_(clock),
      last_frame_time_(clock.monotonic()) {
    sys::MainThread::mark_current();
    previous_context_ = Context::set_current(&dispatcher_);
}

Runtime::~Runtime() {
    frames_.shutdown();
    timers_.shutdown();
    pool_->shutdown();
    dispatcher_.shutdown();
    // Dropping work may have started more of it in the parts shut first; each refuses it now.
    frames_.shutdown();

    std::vector<LongThread> threads;
    {
        std::lock_guard lock(long_mu_);
        long_closed_ = true;
        // Taken out under the lock but joined after it, so a long function that calls start_long
        // meanwhile gets the exception instead of blocking on a mutex held by the thread that
        // waits for it.
        threads.swap(long_threads_);
    }
    for (auto& t : threads)
        if (t.thread.joinable()) t.thread.join();

    if (Context::current() == &dispatcher_) Context::set_current(previous_context_);
}

Runtime& Runtime::current() {
    Runtime* rt = g_current.load(std::memory_order_acquire);
    if (rt == nullptr) throw InvalidOperationException("No async runtime is installed.");
    return *rt;
}

Runtime* Runtime::try_current() noexcept { return g_current.load(std::memory_order_acquire); }

FrameTimings Runtime::run_frame() {
    const Duration now = clock_.monotonic();
    // With the previous frame 7 at 2.00 s and the clock now at 2.25 s, this gives frame 8 with all
    // three deltas at 0.25.
    const double real = to_seconds(now - last_frame_time_);
    FrameTimings t;
    t.frame = frame_ + 1;
    t.delta = static_cast<float>(real);
    t.unscaled_delta = static_cast<float>(real);
    t.real_delta = real;
    run_frame(t);
    return t;
}

void Runtime::run_frame(const FrameTimings& timings) {
    frame_ = timings.frame;
    last_frame_time_ = clock_.monotonic();
    timers_.fire_due();
    if (pool_->is_deterministic()) pool_->drain();
    dispatcher_.pump();
    frames_.tick(timings);
}

void Runtime::start_long(std::function<void()> fn) {
    std::vector<LongThread> finished;
    std::lock_guard lock(long_mu_);
    if (long_closed_) throw InvalidOperationException("The async runtime is shutting down.");
    // Join the threads that are done, so a long-running process does not pile them up.
    for (auto it = long_threads_.begin(); it != long_threads_.end();) {
        if (it->finished->load(std::memory_order_acquire)) {
            finished.push_back(std::move(*it));
            it = long_threads_.erase(it);
        } else {
            ++it;
        }
    }
    auto flag = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([fn = std::move(fn), flag]() mutable {
        try {
            fn();
        } catch (...) {
            report_unobserved(std::current_exception());
        }
        // Destroys what fn captured before the flag is raised, so a thread marked finished has
        // little left to do and joining it is brief.
        fn = nullptr;
        flag->store(true, std::memory_order_release);
    });
    long_threads_.push_back(LongThread{std::move(thread), std::move(flag)});
    for (auto& t : finished) t.thread.join();
}

}  // namespace plat::async
