/*
 * Counts free slots and keeps a first-in, first-out list of waiters, each with a completion source
 * whose task wait returned. release passes slots straight to the front waiters and adds only the
 * surplus to the count, so a positive count and a non-empty queue never coexist. The queued flag,
 * changed under the core's mutex, decides whether release, cancellation or destruction gets to end
 * a waiter. Queued tasks are completed after the mutex is let go, because their continuations may
 * call back in.
 */
#include "platform/async/semaphore.hpp"

#include <list>
#include <mutex>
#include <vector>

#include "platform/base/errors.hpp"

namespace plat::async {

namespace detail {

struct SemaphoreWaiter;
using WaiterList = std::list<std::shared_ptr<SemaphoreWaiter>>;

struct SemaphoreWaiter {
    TaskCompletionSource<> done;
    Registration registration;
    // Guarded by the core's mutex.
    bool queued = false;
    // Valid only while queued is true. A list iterator survives inserts and erasures of other
    // waiters, so a cancel removes its own entry without a search.
    WaiterList::iterator position;
};

struct SemaphoreCore {
    mutable std::mutex mu;
    int count = 0;
    int max = 0;
    WaiterList queue;
};

}  // namespace detail

AsyncSemaphore::AsyncSemaphore(int initial, int max) : core_(std::make_shared<detail::SemaphoreCore>()) {
    if (max < 1) throw ArgumentOutOfRangeException("max", "The maximum count must be at least 1.");
    if (initial < 0 || initial > max)
        throw ArgumentOutOfRangeException("initial", "The initial count must be between 0 and the maximum.");
    core_->count = initial;
    core_->max = max;
}

AsyncSemaphore::~AsyncSemaphore() {
    detail::WaiterList left;
    {
        std::lock_guard lock(core_->mu);
        left.swap(core_->queue);
        // Tells a cancel callback that still holds the core not to erase a position whose list has
        // been swapped away.
        for (auto& w : left) w->queued = false;
    }
    for (auto& w : left) {
        w->registration.dispose();
        w->done.try_set_canceled();
    }
}

Task<> AsyncSemaphore::wait(CancellationToken token) {
    // Checked before the count, so a canceled token takes no slot even when one is free.
    if (token.is_cancellation_requested()) return from_exception(std::make_exception_ptr(OperationCanceledException()));
    auto waiter = std::make_shared<detail::SemaphoreWaiter>();
    Task<> task = waiter->done.task();
    {
        std::lock_guard lock(core_->mu);
        if (core_->count > 0 && core_->queue.empty()) {
            --core_->count;
            return completed();
        }
        waiter->position = core_->queue.insert(core_->queue.end(), waiter);
        waiter->queued = true;
    }
    if (token.can_be_canceled()) {
        // Weak, since the waiter will own the registration: a strong capture could make the waiter
        // keep itself alive through its own callback.
        std::weak_ptr<detail::SemaphoreCore> weak_core = core_;
        std::weak_ptr<detail::SemaphoreWaiter> weak_waiter = waiter;
        Registration registration = token.on_cancel([weak_core, weak_waiter] {
            auto core = weak_core.lock();
            auto w = weak_waiter.lock();
            if (!core || !w) return;
            bool removed = false;
            {
                std::lock_guard lock(core->mu);
                if (w->queued) {
                    core->queue.erase(w->position);
                    w->queued = false;
                    removed = true;
                }
            }
            // Not queued any more: release() gave it the slot first.
            if (removed) w->done.try_set_exception(std::make_exception_ptr(OperationCanceledException()));
        });
        std::lock_guard lock(core_->mu);
        // Still queued: keep the registration until served; else let it go here.
        if (waiter->queued) waiter->registration = std::move(registration);
    }
    return task;
}

int AsyncSemaphore::release(int count) {
    if (count < 1) throw ArgumentOutOfRangeException("count", "At least one slot must be released.");
    std::vector<std::shared_ptr<detail::SemaphoreWaiter>> served;
    int previous = 0;
    {
        std::lock_guard lock(core_->mu);
        previous = core_->count;
        // Subtracting avoids the overflow that adding the two counts could hit near INT_MAX. With
        // max 3 and a current count of 1, release(3) throws because 3 is more than the 2 that
        // still fit.
        if (count > core_->max - core_->count)
            throw InvalidOperationException(
                "Adding the given count to the semaphore would cause it to exceed its maximum count.");
        int left = count;
        while (left > 0 && !core_->queue.empty()) {
            served.push_back(std::move(core_->queue.front()));
            core_->queue.pop_front();
            served.back()->queued = false;
            --left;
        }
        // With two waiters and a count of 0, release(3) serves both, adds 1 here and returns 0.
        core_->count += left;
    }
    for (auto& w : served) {
        w->registration.dispose();
        w->done.try_set_result();
    }
    return previous;
}

int AsyncSemaphore::current_count() const {
    std::lock_guard lock(core_->mu);
    return core_->count;
}

std::size_t AsyncSemaphore::waiting() const {
    std::lock_guard lock(core_->mu);
    return core_->queue.size();
}

}  // namespace plat::async
