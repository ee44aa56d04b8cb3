#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::async {

class Context;

namespace detail {

// Lets a reference to a context outlive it: posting through a reference whose context has shut
// is refused instead of reaching freed memory.
struct ContextAnchor {
    std::mutex mu;
    std::condition_variable idle;
    Context* target = nullptr;
    int in_flight = 0;
};

class ContextRef {
public:
    ContextRef() = default;
    explicit ContextRef(Context* context);
    static ContextRef current();

    explicit operator bool() const noexcept { return raw_ != nullptr; }
    // The calling thread's current context is this one.
    bool is_current() const noexcept;
    // False (fn left as it was) when the context has shut or refuses work.
    bool try_post(std::function<void()>& fn) const;

private:
    std::weak_ptr<ContextAnchor> anchor_;
    // Only compared, never followed: the weak reference keeps the block from being reused.
    const ContextAnchor* raw_ = nullptr;
};

}  // namespace detail

// Somewhere work can be sent to run later: the main thread's dispatcher or the thread pool.
// Awaits capture the current thread's context and resume there.
class Context {
public:
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    virtual void post(std::function<void()> fn) = 0;
    // Like post, but a context that is shutting down says no and leaves fn untouched.
    virtual bool try_post(std::function<void()>& fn);

    // The calling thread's context; null on threads that have none.
    static Context* current() noexcept;
    // Returns the previous one.
    static Context* set_current(Context* context) noexcept;

protected:
    Context();
    // Derived destructors call this first, so that nothing posts into a half-destroyed object.
    // Waits for posts already under way. Idempotent.
    void close_posting() noexcept;

private:
    friend class detail::ContextRef;
    std::shared_ptr<detail::ContextAnchor> anchor_;
};

// The main thread's queue. Thread-safe post; pump() on the main thread runs what was queued.
class MainThreadDispatcher final : public Context {
public:
    MainThreadDispatcher() = default;
    ~MainThreadDispatcher() override;

    void post(std::function<void()> fn) override;
    bool try_post(std::function<void()>& fn) override;

    // Runs the items queued when the call started, oldest first; items they post wait for the
    // next pump. An item that throws is reported to the unobserved handler and the rest still run.
    // Returns how many ran.
    std::size_t pump();
    std::size_t pending() const;

    // Refuses new work and drops what is queued (a dropped resumption destroys its coroutine,
    // whose task ends canceled). The destructor does this.
    void shutdown();

private:
    mutable std::mutex mu_;
    std::deque<std::function<void()>> queue_;
    bool closed_ = false;
};

// How the runtime's pool runs jobs: deterministic (one worker that runs only inside drain(),
// for tests and headless runs) or a number of free-running threads.
struct PoolMode {
    static constexpr PoolMode deterministic() noexcept { return PoolMode{true, 1}; }
    static constexpr PoolMode threads(int n) noexcept { return PoolMode{false, n}; }

    bool is_deterministic = true;
    int thread_count = 1;
};

class ThreadPool final : public Context {
public:
    // Free-running workers; threads < 1 throws ArgumentOutOfRangeException.
    explicit ThreadPool(int threads);
    explicit ThreadPool(PoolMode mode);
    // One worker thread that runs queued jobs only while drain() is being called.
    static std::unique_ptr<ThreadPool> deterministic();
    // Stops the workers after the jobs they are running; jobs still queued are dropped.
    ~ThreadPool() override;

    void post(std::function<void()> fn) override;
    bool try_post(std::function<void()>& fn) override;

    // Deterministic: runs queued jobs on the worker, including jobs those jobs post, until the
    // queue is empty, and returns only then. Free-running: same as wait_idle().
    // Throws InvalidOperationException when called from one of the pool's own jobs.
    void drain();
    // Returns once no job is queued or running (deterministic: drains).
    void wait_idle();
    // What the destructor does; idempotent. Must not be called from one of the pool's jobs.
    void shutdown();

    bool is_deterministic() const noexcept { return deterministic_; }
    int thread_count() const noexcept { return static_cast<int>(workers_.size()); }
    std::size_t pending() const;
    // The calling thread is one of this pool's workers.
    bool is_worker_thread() const noexcept;

private:
    void start(int threads);
    void free_running_loop();
    void deterministic_loop();
    void run_job(std::function<void()>& job) noexcept;

    mutable std::mutex mu_;
    std::condition_variable work_cv_;
    std::condition_variable idle_cv_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
    bool deterministic_ = false;
    bool stopping_ = false;
    int active_ = 0;
    std::uint64_t drains_requested_ = 0;
    std::uint64_t drains_done_ = 0;
};

}  // namespace plat::async
