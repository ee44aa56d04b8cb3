#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/context.hpp"
#include "platform/async/unobserved.hpp"
#include "platform/base/errors.hpp"

namespace plat::async {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

namespace detail {

template <class T>
class Promise;
struct TaskAccess;

// True for OperationCanceledException and the types derived from it.
bool is_cancellation(const std::exception_ptr& failure) noexcept;
std::exception_ptr make_canceled(const char* message = nullptr);

// What runs when a task ends: a suspended coroutine (resumed under the context rule) or a
// plain callback (run on the completing thread).
struct Continuation {
    std::coroutine_handle<> handle;
    std::function<void()> callback;
    ContextRef context;
};

// Owns a suspended coroutine on its way to another context. If the post is dropped unrun (the
// context shut down), the frame is destroyed rather than leaked.
class Resumer {
public:
    explicit Resumer(std::coroutine_handle<> handle) noexcept : handle_(handle) {}
    Resumer(const Resumer&) = delete;
    Resumer& operator=(const Resumer&) = delete;
    ~Resumer() {
        if (handle_) handle_.destroy();
    }
    void resume() { std::exchange(handle_, nullptr).resume(); }
    void release() noexcept { handle_ = nullptr; }

private:
    std::coroutine_handle<> handle_;
};

// Resumes or posts one continuation: inline when there is no captured context or the calling
// thread is already in it, else posted there. A context that has shut gets the coroutine
// destroyed instead (its own task then ends canceled).
void dispatch(Continuation& continuation) noexcept;

// The shared, thread-safe part of a task: status, failure, continuations. Every failure read
// through an observer marks it observed; a fault that dies unobserved is reported.
class StateBase {
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    TaskStatus status() const noexcept { return status_.load(std::memory_order_acquire); }
    bool is_done() const noexcept { return status() != TaskStatus::Pending; }

    // Takes c and returns true; false (c left alone) when the task has already ended.
    bool add_continuation(Continuation& c);
    // Runs cb when the task ends: at once on this thread if it has, else on the completing one.
    void on_done(std::function<void()> cb);

    void mark_observed() noexcept { observed_.store(true, std::memory_order_relaxed); }
    // Reports a fault to the unobserved handler as soon as it happens.
    void forget();

    // The failure (fault or cancellation) once ended; null on success.
    std::exception_ptr failure() const noexcept { return is_done() ? error_ : nullptr; }
    void rethrow_if_failed() const;

    // Ends the task as faulted, or canceled when the failure is a cancellation.
    bool fail(std::exception_ptr failure);
    // Ends the task canceled; a null failure becomes a TaskCanceledException.
    bool cancel(std::exception_ptr failure = nullptr);

    // Completion sources count themselves so that the last one gone can end the task.
    void add_producer() noexcept { producers_.fetch_add(1, std::memory_order_relaxed); }
    void drop_producer() noexcept;

protected:
    ~StateBase();

    template <class Store>
    bool finish(TaskStatus status, std::exception_ptr failure, Store&& store) {
        std::vector<Continuation> ready;
        {
            std::lock_guard lock(mu_);
            if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
            store();
            error_ = std::move(failure);
            status_.store(status, std::memory_order_release);
            ready.swap(continuations_);
        }
        run(ready);
        return true;
    }

private:
    static void run(std::vector<Continuation>& ready) noexcept;

    mutable std::mutex mu_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    std::atomic<bool> observed_{false};
    std::atomic<int> producers_{0};
    std::exception_ptr error_;
    std::vector<Continuation> continuations_;
};

template <class T>
class State final : public StateBase {
public:
    template <class U>
    bool succeed(U&& value) {
        return finish(TaskStatus::Succeeded, nullptr, [&] { value_.emplace(std::forward<U>(value)); });
    }

    // A coroutine's value waits here until the frame has finished (locals destroyed), so that
    // continuations never run before the body's cleanup.
    template <class U>
    void stage(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    bool publish_staged() {
        return finish(TaskStatus::Succeeded, nullptr, [] {});
    }

    // The value for one reader. Copied, since several awaiters may read it; moved when the reader
    // holds the only reference. A move-only value can be taken once.
    T get(bool sole_owner) {
        rethrow_if_failed();
        if constexpr (std::is_copy_constructible_v<T>) {
            if (sole_owner) return std::move(*value_);
            return *value_;
        } else {
            if (taken_.exchange(true)) throw InvalidOperationException("The task's value has already been taken.");
            return std::move(*value_);
        }
    }

private:
    std::optional<T> value_;
    std::atomic<bool> taken_{false};
};

template <>
class State<void> final : public StateBase {
public:
    bool succeed() {
        return finish(TaskStatus::Succeeded, nullptr, [] {});
    }
    bool publish_staged() { return succeed(); }
    void get(bool) const { rethrow_if_failed(); }
};

template <class T>
class TaskAwaiter {
public:
    TaskAwaiter(std::shared_ptr<State<T>> state, bool capture, bool may_move) noexcept
        : state_(std::move(state)), capture_(capture), may_move_(may_move) {}

    bool await_ready() const noexcept { return !state_ || state_->is_done(); }

    bool await_suspend(std::coroutine_handle<> handle) {
        // The coroutine may resume on another thread, and this awaiter die, before we return.
        auto keep = state_;
        Continuation c{handle, {}, capture_ ? ContextRef::current() : ContextRef{}};
        return keep->add_continuation(c);
    }

    T await_resume() {
        if (!state_) throw InvalidOperationException("Awaited a task that is not valid.");
        state_->mark_observed();
        return state_->get(may_move_ && state_.use_count() == 1);
    }

private:
    std::shared_ptr<State<T>> state_;
    bool capture_;
    bool may_move_;
};

struct TaskAccess {
    template <class T>
    static const std::shared_ptr<State<T>>& state(const Task<T>& task) noexcept {
        return task.state_;
    }
    template <class T>
    static Task<T> wrap(std::shared_ptr<State<T>> state) noexcept {
        return Task<T>(std::move(state));
    }
};

}  // namespace detail

// An eagerly started task: a coroutine returning Task<T> runs up to its first real suspension at
// the call. Copies share one state. co_await returns the value or rethrows the failure exactly as
// thrown; awaiting a canceled task rethrows its OperationCanceledException.
template <class T>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "Task<T&> is not supported; use a pointer or a wrapper");

public:
    using promise_type = detail::Promise<T>;
    using value_type = T;

    Task() noexcept = default;

    bool valid() const noexcept { return state_ != nullptr; }
    // Pending for a task that is not valid.
    TaskStatus status() const noexcept { return state_ ? state_->status() : TaskStatus::Pending; }
    bool is_done() const noexcept { return status() != TaskStatus::Pending; }
    bool is_succeeded() const noexcept { return status() == TaskStatus::Succeeded; }
    bool is_faulted() const noexcept { return status() == TaskStatus::Faulted; }
    bool is_canceled() const noexcept { return status() == TaskStatus::Canceled; }

    // The failure co_await would rethrow (the fault, or the cancellation of a canceled task);
    // null while pending or on success. Counts as observing it.
    std::exception_ptr exception() const {
        if (!state_ || !state_->is_done()) return nullptr;
        state_->mark_observed();
        return state_->failure();
    }

    // The value, or the failure rethrown. InvalidOperationException while pending.
    T result() const& { return checked().get(false); }
    T result() && {
        checked();
        return state_->get(state_.use_count() == 1);
    }

    detail::TaskAwaiter<T> operator co_await() const& noexcept { return {state_, true, false}; }
    detail::TaskAwaiter<T> operator co_await() && noexcept { return {std::move(state_), true, true}; }

    // Awaits without capturing the current context: the awaiter resumes on the completing thread.
    detail::TaskAwaiter<T> resume_anywhere() const& noexcept { return {state_, false, false}; }
    detail::TaskAwaiter<T> resume_anywhere() && noexcept { return {std::move(state_), false, true}; }

    friend bool operator==(const Task& a, const Task& b) noexcept { return a.state_ == b.state_; }

private:
    friend struct detail::TaskAccess;
    friend class detail::Promise<T>;

    explicit Task(std::shared_ptr<detail::State<T>> state) noexcept : state_(std::move(state)) {}

    detail::State<T>& checked() const {
        if (!state_) throw InvalidOperationException("The task is not valid.");
        if (!state_->is_done()) throw InvalidOperationException("The task has not finished yet.");
        state_->mark_observed();
        return *state_;
    }

    std::shared_ptr<detail::State<T>> state_;
};

namespace detail {

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) noexcept {
        auto& promise = handle.promise();
        auto state = std::move(promise.state_);
        std::exception_ptr failure = std::move(promise.failure_);
        // The frame goes first, so that continuations run after all of the body's cleanup.
        handle.destroy();
        if (failure) state->fail(std::move(failure));
        else state->publish_staged();
    }
    void await_resume() const noexcept {}
};

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase() {
        // Still set: the frame was destroyed before it finished (its resumption was dropped).
        if (state_) state_->cancel(make_canceled("The task was abandoned before it finished."));
    }

    Task<T> get_return_object() noexcept { return TaskAccess::wrap(state_); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { failure_ = std::current_exception(); }

protected:
    friend struct FinalAwaiter;
    std::shared_ptr<State<T>> state_ = std::make_shared<State<T>>();
    std::exception_ptr failure_;
};

template <class T>
class Promise final : public PromiseBase<T> {
public:
    void return_value(T value) { this->state_->stage(std::move(value)); }
};

template <>
class Promise<void> final : public PromiseBase<void> {
public:
    void return_void() const noexcept {}
};

}  // namespace detail

// The producer side of a task completed by hand (button answers, callbacks from other threads).
// Copies share the task; once the last copy is gone without the task completed, the task ends
// canceled ("broken promise"), so its awaiters are never left hanging. (A coroutine that keeps
// a copy of the very source it awaits, e.g. as a parameter, keeps that from ever happening.)
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::State<T>>()) { state_->add_producer(); }
    TaskCompletionSource(const TaskCompletionSource& other) noexcept : state_(other.state_) {
        if (state_) state_->add_producer();
    }
    TaskCompletionSource(TaskCompletionSource&& other) noexcept : state_(std::move(other.state_)) {}
    TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~TaskCompletionSource() {
        if (state_) state_->drop_producer();
    }

    // Not valid on a moved-from source.
    Task<T> task() const { return detail::TaskAccess::wrap(state_); }
    bool is_done() const noexcept { return state_ && state_->is_done(); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool try_set_result(std::type_identity_t<U> value) {
        return checked().succeed(std::move(value));
    }
    bool try_set_result()
        requires std::is_void_v<T>
    {
        return checked().succeed();
    }
    // A cancellation (OperationCanceledException or derived) ends the task canceled, anything
    // else faulted. A null failure throws ArgumentNullException.
    bool try_set_exception(std::exception_ptr failure) {
        if (!failure) throw ArgumentNullException("failure");
        return checked().fail(std::move(failure));
    }
    bool try_set_canceled() { return checked().cancel(); }

    // As the try_ forms, but InvalidOperationException when the task has already completed.
    template <class U = T>
        requires(!std::is_void_v<U>)
    void set_result(std::type_identity_t<U> value) {
        if (!try_set_result<U>(std::move(value))) throw_completed();
    }
    void set_result()
        requires std::is_void_v<T>
    {
        if (!try_set_result()) throw_completed();
    }
    void set_exception(std::exception_ptr failure) {
        if (!try_set_exception(std::move(failure))) throw_completed();
    }
    void set_canceled() {
        if (!try_set_canceled()) throw_completed();
    }

private:
    detail::State<T>& checked() const {
        if (!state_) throw InvalidOperationException("The completion source has been moved from.");
        return *state_;
    }
    [[noreturn]] static void throw_completed() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }

    std::shared_ptr<detail::State<T>> state_;
};

template <class T>
Task<std::decay_t<T>> from_result(T&& value) {
    auto state = std::make_shared<detail::State<std::decay_t<T>>>();
    state->succeed(std::forward<T>(value));
    return detail::TaskAccess::wrap(std::move(state));
}

Task<> completed();

// A cancellation ends the task canceled, anything else faulted.
template <class T = void>
Task<T> from_exception(std::exception_ptr failure) {
    if (!failure) throw ArgumentNullException("failure");
    auto state = std::make_shared<detail::State<T>>();
    state->fail(std::move(failure));
    return detail::TaskAccess::wrap(std::move(state));
}

// Canceled with a TaskCanceledException.
template <class T = void>
Task<T> canceled() {
    auto state = std::make_shared<detail::State<T>>();
    state->cancel();
    return detail::TaskAccess::wrap(std::move(state));
}

// Fire and forget: a fault goes to the unobserved handler as soon as it happens (a cancellation
// is not a failure).
template <class T>
void forget(const Task<T>& task) {
    if (const auto& state = detail::TaskAccess::state(task)) state->forget();
}

}  // namespace plat::async
