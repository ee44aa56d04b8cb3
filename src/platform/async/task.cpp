/*
 * Implements the part of a task that does not depend on its value type: how it ends and who is
 * told. The first success, fail or cancel to reach finish wins under the mutex and takes the
 * waiting continuations, which dispatch then runs with the mutex released. A fault that nobody
 * observes is reported either by forget when it happens or by the destructor.
 */
#include "platform/async/task.hpp"

namespace plat::async {

namespace detail {

bool is_cancellation(const std::exception_ptr& failure) noexcept {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::exception_ptr make_canceled(const char* message) {
    return message ? std::make_exception_ptr(TaskCanceledException(message))
                   : std::make_exception_ptr(TaskCanceledException());
}

void dispatch(Continuation& c) noexcept {
    if (c.callback) {
        try {
            c.callback();
        } catch (...) {
            report_unobserved(std::current_exception());
        }
        return;
    }
    if (!c.handle) return;
    if (!c.context || c.context.is_current()) {
        c.handle.resume();
        return;
    }
    try {
        // std::function needs a copyable target and Resumer is not one, hence the shared pointer.
        // The exchange leaves the resumer as the frame's one owner.
        auto resumer = std::make_shared<Resumer>(std::exchange(c.handle, nullptr));
        std::function<void()> fn = [resumer] { resumer->resume(); };
        c.context.try_post(fn);
        // Refused: fn still holds the resumer, which destroys the frame as it goes.
    } catch (...) {
        report_unobserved(std::current_exception());
    }
}

bool StateBase::add_continuation(Continuation& c) {
    // Status changes under this same mutex, so a continuation is either stored in time for finish
    // to pick it up or refused; it cannot be stored too late to run.
    std::lock_guard lock(mu_);
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
    continuations_.push_back(std::move(c));
    return true;
}

void StateBase::on_done(std::function<void()> cb) {
    Continuation c{{}, std::move(cb), {}};
    if (!add_continuation(c)) dispatch(c);
}

void StateBase::forget() {
    // Captures a plain pointer, because a shared one stored in the state's own list would keep a
    // pending state alive.
    on_done([this] {
        // Runs while the state is alive: either from finish() or from on_done above.
        if (status() == TaskStatus::Faulted && !observed_.exchange(true)) report_unobserved(error_);
    });
}

void StateBase::rethrow_if_failed() const {
    const TaskStatus s = status();
    if (s == TaskStatus::Faulted || s == TaskStatus::Canceled) std::rethrow_exception(error_);
}

bool StateBase::fail(std::exception_ptr failure) {
    if (!failure) return cancel();
    const TaskStatus s = is_cancellation(failure) ? TaskStatus::Canceled : TaskStatus::Faulted;
    return finish(s, std::move(failure), [] {});
}

bool StateBase::cancel(std::exception_ptr failure) {
    if (!failure) failure = make_canceled();
    return finish(TaskStatus::Canceled, std::move(failure), [] {});
}

void StateBase::drop_producer() noexcept {
    // fetch_sub returns the old value: with two sources left, the first drop sees 2 and leaves,
    // the second sees 1 and goes on to end the task.
    if (producers_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if (is_done()) return;
    try {
        cancel(make_canceled("The completion source was destroyed before it completed (broken promise)."));
    } catch (...) {
        report_unobserved(std::current_exception());
    }
}

StateBase::~StateBase() {
    if (status_.load(std::memory_order_acquire) == TaskStatus::Faulted && !observed_.load(std::memory_order_relaxed))
        report_unobserved(error_);
}

void StateBase::run(std::vector<Continuation>& ready) noexcept {
    for (auto& c : ready) dispatch(c);
}

}  // namespace detail

Task<> completed() {
    auto state = std::make_shared<detail::State<void>>();
    state->succeed();
    return detail::TaskAccess::wrap(std::move(state));
}

}  // namespace plat::async
