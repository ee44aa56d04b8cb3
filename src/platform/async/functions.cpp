#include "platform/async/functions.hpp"

namespace plat::async {

namespace {

// One delay: the timer and the registration race to finish it; whichever wins frees the other.
struct DelayOp {
    std::atomic<bool> decided{false};
    TaskCompletionSource<> done;
    std::mutex mu;
    TimerHandle timer;
    Registration registration;
};

std::exception_ptr operation_canceled() { return std::make_exception_ptr(OperationCanceledException()); }

}  // namespace

Task<> delay(Duration d, CancellationToken token) {
    Runtime& rt = Runtime::current();
    if (token.is_cancellation_requested()) return from_exception(operation_canceled());
    if (d <= Duration::zero()) return completed();

    auto op = std::make_shared<DelayOp>();
    Task<> task = op->done.task();
    std::weak_ptr<DelayOp> weak = op;
    // The timer's callback owns the op: if the timer service drops it unrun, the completion
    // source goes with it and the delay ends canceled.
    TimerHandle timer = rt.timers().schedule(d, [op] {
        if (op->decided.exchange(true, std::memory_order_acq_rel)) return;
        Registration registration;
        {
            std::lock_guard lock(op->mu);
            registration = std::move(op->registration);
        }
        registration.dispose();
        op->done.try_set_result();
    });
    {
        std::lock_guard lock(op->mu);
        op->timer = timer;
    }
    if (token.can_be_canceled()) {
        Registration registration = token.on_cancel([weak] {
            auto o = weak.lock();
            if (!o || o->decided.exchange(true, std::memory_order_acq_rel)) return;
            TimerHandle t;
            {
                std::lock_guard lock(o->mu);
                t = o->timer;
            }
            // Keeps the op alive (we hold `o`) while the timer's callback is destroyed.
            t.cancel();
            o->done.try_set_exception(operation_canceled());
        });
        std::lock_guard lock(op->mu);
        if (!op->decided.load(std::memory_order_acquire)) op->registration = std::move(registration);
    }
    return task;
}

namespace detail {

bool YieldAwaiter::await_suspend(std::coroutine_handle<> handle) {
    Context* target = Context::current();
    if (target == nullptr) {
        Runtime* rt = Runtime::try_current();
        if (rt == nullptr) return false;
        target = &rt->pool();
    }
    auto resumer = std::make_shared<Resumer>(handle);
    std::function<void()> fn = [resumer] { resumer->resume(); };
    if (target->try_post(fn)) return true;
    // Refused: carry on at once (await_resume throws) rather than destroy the running frame.
    resumer->release();
    refused = true;
    return false;
}

void YieldAwaiter::await_resume() const {
    if (refused) throw OperationCanceledException("The context is shutting down.");
}

}  // namespace detail

detail::YieldAwaiter yield() noexcept { return {}; }

Task<> next_frame(CancellationToken token) { return Runtime::current().frames().next_frame(std::move(token)); }

Task<> delay_frames(int n, CancellationToken token) {
    return Runtime::current().frames().delay_frames(n, std::move(token));
}

Task<> delay(double seconds, TimeKind kind, CancellationToken token) {
    return Runtime::current().frames().delay(seconds, kind, std::move(token));
}

Task<> wait_until(std::function<bool()> predicate, CancellationToken token) {
    return Runtime::current().frames().wait_until(std::move(predicate), std::move(token));
}

}  // namespace plat::async
