#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/cancellation.hpp"
#include "platform/async/context.hpp"
#include "platform/async/frames.hpp"
#include "platform/async/runtime.hpp"
#include "platform/async/task.hpp"
#include "platform/async/when_all.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/time.hpp"

// Free functions over the current runtime (Runtime::current(): InvalidOperationException when
// there is none).
namespace plat::async {

// Completes d from now on the runtime's timer service. A cancellation ends it canceled with
// OperationCanceledException; the timer and the registration are both freed when it ends.
// d <= 0 is complete at once.
Task<> delay(Duration d, CancellationToken token = {});

namespace detail {
struct YieldAwaiter {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle);
    // OperationCanceledException when the context had shut down and refused the resumption.
    void await_resume() const;
    bool refused = false;
};
}  // namespace detail

// co_await yield(): posts the rest of the coroutine to the current context: on the main thread it
// resumes at the next pump(), on the pool it re-queues. A thread without a context goes to the
// runtime's pool (or carries on at once when there is no runtime).
detail::YieldAwaiter yield() noexcept;

// The runtime's frame waits (see FrameScheduler); main thread only.
Task<> next_frame(CancellationToken token = {});
Task<> delay_frames(int n, CancellationToken token = {});
Task<> delay(double seconds, TimeKind kind, CancellationToken token = {});
Task<> wait_until(std::function<bool()> predicate, CancellationToken token = {});

namespace detail {

template <class R>
struct Unwrap {
    using type = R;
    static constexpr bool is_task = false;
};
template <class U>
struct Unwrap<Task<U>> {
    using type = U;
    static constexpr bool is_task = true;
};

template <class F>
using JobResult = typename Unwrap<std::invoke_result_t<std::decay_t<F>&>>::type;

// Calls a function that returns a task and keeps the function alive until that task has ended:
// a lambda coroutine reaches its captures through the closure object.
template <class F>
auto call_keeping(F fn) -> Task<typename Unwrap<std::invoke_result_t<F&>>::type> {
    using U = typename Unwrap<std::invoke_result_t<F&>>::type;
    auto inner = fn();
    if constexpr (std::is_void_v<U>) {
        co_await std::move(inner).resume_anywhere();
    } else {
        co_return co_await std::move(inner).resume_anywhere();
    }
}

template <class T>
void settle_from(State<T>& from, TaskCompletionSource<T>& to) {
    from.mark_observed();
    if (from.status() == TaskStatus::Succeeded) {
        if constexpr (std::is_void_v<T>) {
            to.try_set_result();
        } else {
            to.try_set_result(from.get(false));
        }
    } else {
        to.try_set_exception(from.failure());
    }
}

// Runs fn and completes `done` with what it returns or throws (a task is followed to its end).
template <class Fn, class U>
void run_into(Fn& fn, TaskCompletionSource<U>& done) {
    using R = std::invoke_result_t<Fn&>;
    try {
        if constexpr (Unwrap<R>::is_task) {
            Task<U> inner = call_keeping(std::move(fn));
            const auto& state = TaskAccess::state(inner);
            State<U>* raw = state.get();
            state->on_done([raw, done]() mutable { settle_from(*raw, done); });
        } else if constexpr (std::is_void_v<U>) {
            fn();
            done.try_set_result();
        } else {
            done.try_set_result(fn());
        }
    } catch (...) {
        done.try_set_exception(std::current_exception());
    }
}

template <class F>
Task<JobResult<F>> post_job(Context& context, F&& fn, CancellationToken token) {
    using Fn = std::decay_t<F>;
    using U = JobResult<F>;
    TaskCompletionSource<U> done;
    Task<U> task = done.task();
    if (token.is_cancellation_requested()) {
        done.set_canceled();
        return task;
    }
    auto shared_fn = std::make_shared<Fn>(std::forward<F>(fn));
    context.post([done, shared_fn, token]() mutable {
        if (token.is_cancellation_requested()) {
            done.try_set_canceled();
            return;
        }
        run_into(*shared_fn, done);
    });
    // A dropped job drops `done`, which ends the task canceled.
    return task;
}

}  // namespace detail

// Runs fn on the runtime's pool. A token canceled before fn starts cancels the task without
// running fn. When fn returns a Task<U>, the result is that task's (started on the pool thread).
// Calls fn at once on this thread and hands its result over as an ended task: its value, its
// failure, or canceled when the token already is. For the task forms of synchronous work.
template <class F>
auto run_now(F&& fn, CancellationToken token = {}) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    if (token.is_cancellation_requested())
        return from_exception<R>(std::make_exception_ptr(OperationCanceledException()));
    try {
        if constexpr (std::is_void_v<R>) {
            fn();
            return completed();
        } else {
            return from_result(fn());
        }
    } catch (...) {
        return from_exception<R>(std::current_exception());
    }
}

template <class F>
Task<detail::JobResult<F>> run(F&& fn, CancellationToken token = {}) {
    return detail::post_job(Runtime::current().pool(), std::forward<F>(fn), std::move(token));
}

// Queues fn on the given context (even when it is the current one), e.g. main-thread writes
// from a worker: start_on(Runtime::current().main(), fn).
template <class F>
Task<detail::JobResult<F>> start_on(Context& context, F&& fn, CancellationToken token = {}) {
    return detail::post_job(context, std::forward<F>(fn), std::move(token));
}

// Runs fn on a thread of its own (long blocking work, loops that wait on events), joined by the
// runtime's destructor, so fn must end (watch a token). The thread has no context: a coroutine
// started there continues, after its first await, on whichever thread completes what it awaited.
// A coroutine loop that should stay on workers belongs in run(): its awaits capture the pool.
template <class F>
Task<detail::JobResult<F>> run_long(F&& fn) {
    using Fn = std::decay_t<F>;
    using U = detail::JobResult<F>;
    TaskCompletionSource<U> done;
    Task<U> task = done.task();
    Runtime::current().start_long([done, shared_fn = std::make_shared<Fn>(std::forward<F>(fn))]() mutable {
        detail::run_into(*shared_fn, done);
    });
    return task;
}

// Mirrors the task, but ends canceled (OperationCanceledException) as soon as the token is
// canceled. The task itself goes on; its later failure counts as observed.
template <class T>
Task<T> with_cancellation(Task<T> task, CancellationToken token) {
    if (!task.valid()) throw ArgumentException("with_cancellation was given a task that is not valid.", "task");
    if (!token.can_be_canceled() || task.is_done()) return task;
    const auto& state = detail::TaskAccess::state(task);
    detail::State<T>* raw = state.get();
    if (token.is_cancellation_requested()) {
        state->on_done([raw] { raw->mark_observed(); });
        return from_exception<T>(std::make_exception_ptr(OperationCanceledException()));
    }
    struct Op {
        std::atomic<bool> decided{false};
        TaskCompletionSource<T> done;
        std::mutex mu;
        Registration registration;
    };
    auto op = std::make_shared<Op>();
    Task<T> result = op->done.task();
    std::weak_ptr<Op> weak = op;
    Registration reg = token.on_cancel([weak] {
        auto o = weak.lock();
        if (!o || o->decided.exchange(true, std::memory_order_acq_rel)) return;
        o->done.try_set_exception(std::make_exception_ptr(OperationCanceledException()));
    });
    {
        std::lock_guard lock(op->mu);
        op->registration = std::move(reg);
    }
    state->on_done([op, raw] {
        raw->mark_observed();
        if (op->decided.exchange(true, std::memory_order_acq_rel)) return;
        Registration done_with;
        {
            std::lock_guard lock(op->mu);
            done_with = std::move(op->registration);
        }
        done_with.dispose();
        detail::settle_from(*raw, op->done);
    });
    return result;
}

}  // namespace plat::async
