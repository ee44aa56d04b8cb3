/*
 * Contexts that take work from any thread and run it in their own place: the dispatcher on
 * whichever thread pumps it, the pool on its workers. A thread-local pointer names the context the
 * running code belongs to, and a reference to a context posts through an anchor that outlives it.
 * Shutting down follows one order: close the anchor, refuse new posts, let workers end, then
 * destroy what is left without running it.
 */
#include "platform/async/context.hpp"

#include "platform/async/unobserved.hpp"
#include "platform/base/errors.hpp"

namespace plat::async {

namespace {
thread_local Context* t_current = nullptr;
// Kept apart from t_current, which set_current can change during a job; drain relies on this one
// to recognise its own workers.
thread_local const ThreadPool* t_worker_of = nullptr;

// Destroys dropped work outside any lock: destroying a resumption may cascade into more posts.
void drop_all(std::mutex& mu, std::deque<std::function<void()>>& queue) {
    for (;;) {
        std::deque<std::function<void()>> dropped;
        {
            std::lock_guard lock(mu);
            if (queue.empty()) return;
            dropped.swap(queue);
        }
        while (!dropped.empty()) dropped.pop_front();
    }
}
}  // namespace

namespace detail {

ContextRef::ContextRef(Context* context) {
    if (context == nullptr) return;
    anchor_ = context->anchor_;
    // Compared by address in is_current, which so need not lock the weak reference.
    raw_ = context->anchor_.get();
}

ContextRef ContextRef::current() { return ContextRef(Context::current()); }

bool ContextRef::is_current() const noexcept {
    const Context* here = t_current;
    return raw_ != nullptr && here != nullptr && here->anchor_.get() == raw_;
}

bool ContextRef::try_post(std::function<void()>& fn) const {
    auto anchor = anchor_.lock();
    if (!anchor) return false;
    Context* target = nullptr;
    {
        std::lock_guard lock(anchor->mu);
        if (anchor->target == nullptr) return false;
        target = anchor->target;
        // The target is called without the anchor's lock, and this count keeps it alive meanwhile:
        // close_posting waits for zero, so the context cannot finish its destruction during the
        // call.
        ++anchor->in_flight;
    }
    bool accepted = false;
    try {
        accepted = target->try_post(fn);
    } catch (...) {
        // The count must come down on this way out too, or close_posting would wait forever.
        std::lock_guard lock(anchor->mu);
        if (--anchor->in_flight == 0) anchor->idle.notify_all();
        throw;
    }
    std::lock_guard lock(anchor->mu);
    if (--anchor->in_flight == 0) anchor->idle.notify_all();
    return accepted;
}

}  // namespace detail

Context::Context() : anchor_(std::make_shared<detail::ContextAnchor>()) { anchor_->target = this; }

Context::~Context() {
    close_posting();
    if (t_current == this) t_current = nullptr;
}

bool Context::try_post(std::function<void()>& fn) {
    post(std::move(fn));
    return true;
}

Context* Context::current() noexcept { return t_current; }

Context* Context::set_current(Context* context) noexcept {
    Context* previous = t_current;
    t_current = context;
    return previous;
}

// Once this returns, no reference is inside the context's try_post and later ones are refused.
// Calling it again is harmless, so the derived shutdown and the base destructor both do.
void Context::close_posting() noexcept {
    std::unique_lock lock(anchor_->mu);
    anchor_->target = nullptr;
    anchor_->idle.wait(lock, [&] { return anchor_->in_flight == 0; });
}

// ---- MainThreadDispatcher

MainThreadDispatcher::~MainThreadDispatcher() { shutdown(); }

void MainThreadDispatcher::post(std::function<void()> fn) {
    if (!try_post(fn)) fn = nullptr;
}

// An empty function counts as accepted but is not queued. On false, fn has not been moved from and
// still belongs to the caller.
bool MainThreadDispatcher::try_post(std::function<void()>& fn) {
    if (!fn) return true;
    std::lock_guard lock(mu_);
    if (closed_) return false;
    queue_.push_back(std::move(fn));
    return true;
}

std::size_t MainThreadDispatcher::pump() {
    std::unique_lock lock(mu_);
    // Most frames find nothing queued; a deque made empty still allocates, so make none then.
    if (queue_.empty()) return 0;
    // Only what was queued at this moment runs. With three items queued, one of which posts
    // another, this returns 3 and the fourth waits for the next pump, so work that reposts itself
    // cannot hold up a frame.
    std::deque<std::function<void()>> batch;
    batch.swap(queue_);
    lock.unlock();
    std::size_t ran = 0;
    while (!batch.empty()) {
        std::function<void()> item = std::move(batch.front());
        batch.pop_front();
        try {
            item();
        } catch (...) {
            report_unobserved(std::current_exception());
        }
        ++ran;
    }
    return ran;
}

std::size_t MainThreadDispatcher::pending() const {
    std::lock_guard lock(mu_);
    return queue_.size();
}

// Both ways in are closed before the queue is emptied, so nothing can refill it afterwards.
void MainThreadDispatcher::shutdown() {
    close_posting();
    {
        std::lock_guard lock(mu_);
        closed_ = true;
    }
    drop_all(mu_, queue_);
}

// ---- ThreadPool

ThreadPool::ThreadPool(int threads) {
    if (threads < 1) throw ArgumentOutOfRangeException("threads", "A thread pool needs at least one thread.");
    start(threads);
}

ThreadPool::ThreadPool(PoolMode mode) : deterministic_(mode.is_deterministic) {
    // The deterministic mode always has a single worker, whatever thread_count says, so jobs run
    // in the order they were queued.
    if (deterministic_) {
        start(1);
        return;
    }
    if (mode.thread_count < 1) throw ArgumentOutOfRangeException("threads", "A thread pool needs at least one thread.");
    start(mode.thread_count);
}

std::unique_ptr<ThreadPool> ThreadPool::deterministic() {
    return std::make_unique<ThreadPool>(PoolMode::deterministic());
}

void ThreadPool::start(int threads) {
    workers_.reserve(static_cast<std::size_t>(threads));
    try {
        for (int i = 0; i < threads; ++i)
            workers_.emplace_back([this] { deterministic_ ? deterministic_loop() : free_running_loop(); });
    } catch (...) {
        // A constructor that throws does not get its destructor run, so the threads already
        // started must be joined here; destroying a joinable thread ends the program.
        shutdown();
        throw;
    }
}

ThreadPool::~ThreadPool() { shutdown(); }

void ThreadPool::post(std::function<void()> fn) {
    if (!try_post(fn)) fn = nullptr;
}

bool ThreadPool::try_post(std::function<void()>& fn) {
    if (!fn) return true;
    {
        std::lock_guard lock(mu_);
        if (stopping_) return false;
        queue_.push_back(std::move(fn));
    }
    // In the deterministic mode a post wakes nobody: the job stays queued until a drain asks for
    // it.
    if (!deterministic_) work_cv_.notify_one();
    return true;
}

bool ThreadPool::is_worker_thread() const noexcept { return t_worker_of == this; }

std::size_t ThreadPool::pending() const {
    std::lock_guard lock(mu_);
    return queue_.size();
}

void ThreadPool::run_job(std::function<void()>& job) noexcept {
    try {
        job();
    } catch (...) {
        report_unobserved(std::current_exception());
    }
    // Destroys the captures without the lock and while the job still counts as active, so a pool
    // seen idle has let go of them as well.
    job = nullptr;
}

void ThreadPool::free_running_loop() {
    t_worker_of = this;
    Context::set_current(this);
    std::unique_lock lock(mu_);
    for (;;) {
        work_cv_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        std::function<void()> job = std::move(queue_.front());
        queue_.pop_front();
        // Counted before the lock is released; otherwise a drain could see an empty queue and take
        // the pool for idle while this job runs.
        ++active_;
        lock.unlock();
        run_job(job);
        lock.lock();
        --active_;
        if (active_ == 0 && queue_.empty()) idle_cv_.notify_all();
    }
    Context::set_current(nullptr);
}

void ThreadPool::deterministic_loop() {
    t_worker_of = this;
    Context::set_current(this);
    std::unique_lock lock(mu_);
    for (;;) {
        work_cv_.wait(lock, [&] { return stopping_ || drains_done_ != drains_requested_; });
        if (stopping_) break;
        // The queue is looked at again after each job, so jobs posted by jobs belong to the same
        // drain.
        while (!queue_.empty() && !stopping_) {
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            active_ = 1;
            lock.unlock();
            run_job(job);
            lock.lock();
            active_ = 0;
        }
        // The queue was seen empty under the lock, so every drain asked for so far is served.
        drains_done_ = drains_requested_;
        idle_cv_.notify_all();
    }
    Context::set_current(nullptr);
}

void ThreadPool::drain() {
    if (is_worker_thread())
        throw InvalidOperationException("A thread pool cannot be drained from one of its own jobs.");
    std::unique_lock lock(mu_);
    if (!deterministic_) {
        idle_cv_.wait(lock, [&] { return stopping_ || (queue_.empty() && active_ == 0); });
        return;
    }
    // Nothing queued and nothing running: there is nothing to wait for, so the worker is not woken
    // (the engine drains once a frame).
    if (stopping_ || (queue_.empty() && active_ == 0)) return;
    // Each caller takes a number and waits until the worker has reached it. With both counters at
    // 4, two callers get 5 and 6; the worker empties the queue, sets drains_done_ to 6, and both
    // return.
    const std::uint64_t mine = ++drains_requested_;
    work_cv_.notify_all();
    idle_cv_.wait(lock, [&] { return stopping_ || drains_done_ >= mine; });
}

void ThreadPool::wait_idle() { drain(); }

// Workers finish the job in hand but start no other. Call it from outside the pool, since a worker
// cannot join itself; a second call finds nothing left to join.
void ThreadPool::shutdown() {
    close_posting();
    {
        std::lock_guard lock(mu_);
        stopping_ = true;
    }
    work_cv_.notify_all();
    idle_cv_.notify_all();
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
    drop_all(mu_, queue_);
}

}  // namespace plat::async
