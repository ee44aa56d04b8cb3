/*
 * Cancellation built on one state block that a source and its tokens share and that registrations
 * reach weakly. Cancelling sets a flag under the lock, then runs the registered callbacks one by
 * one with the lock released. Timers and parent tokens cancel through the same path as a direct
 * call, but each brings a condition that is checked under the lock, so one that comes too late
 * does nothing. Timers and links are always let go outside the lock, since that can call into
 * other states.
 */
#include "platform/async/cancellation.hpp"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/async/runtime.hpp"
#include "platform/async/timers.hpp"
#include "platform/async/unobserved.hpp"
#include "platform/base/errors.hpp"

namespace plat::async {

namespace detail {

struct CancelState {
    std::mutex mu;
    std::condition_variable callback_done;
    std::atomic<bool> requested{false};
    std::map<std::uint64_t, std::function<void()>> callbacks;  // by id = registration order
    // Starts at 1 because id 0 marks an empty registration and, in running_id, that no callback is
    // running.
    std::uint64_t next_id = 1;
    std::uint64_t running_id = 0;
    std::thread::id running_thread;

    // The owning source's own links; they go on dispose and once canceled.
    std::vector<Registration> parent_links;
    TimerHandle timer;
    // Goes up whenever the timer is replaced or dropped, so a timer that fires late can tell that
    // it no longer counts.
    std::uint64_t timer_generation = 0;
    bool disposed = false;

    // Runs the callbacks when `allowed` still holds under the lock at the moment of cancelling,
    // so that a disposed source can no longer be canceled by its timer or its parents.
    template <class Allowed>
    void cancel_if(Allowed allowed) {
        // Declared outside the locked block: disposing a link takes the parent's lock and may wait
        // for a callback there, which must not happen while mu is held.
        std::vector<Registration> links;
        TimerHandle old_timer;
        {
            std::unique_lock lock(mu);
            if (requested.load(std::memory_order_relaxed) || !allowed()) return;
            // Set before any callback runs, so an on_cancel from now on runs its function itself
            // instead of adding to the map. A second cancel returns at once, without waiting for
            // callbacks still running.
            requested.store(true, std::memory_order_release);
            links.swap(parent_links);
            old_timer = std::exchange(timer, TimerHandle{});
            ++timer_generation;
            // The map is read afresh each round because a callback may dispose other registrations
            // while the lock is free: with 1, 2 and 3 registered, if 1 disposes 3, only 2 still
            // runs.
            while (!callbacks.empty()) {
                auto first = callbacks.begin();
                std::function<void()> fn = std::move(first->second);
                running_id = first->first;
                running_thread = std::this_thread::get_id();
                callbacks.erase(first);
                lock.unlock();
                try {
                    fn();
                } catch (...) {
                    report_unobserved(std::current_exception());
                }
                // What the callback captured is destroyed before running_id is cleared, so a
                // dispose waiting on another thread returns only after the captures are gone too.
                fn = nullptr;
                lock.lock();
                running_id = 0;
                callback_done.notify_all();
            }
        }
        old_timer.cancel();
        links.clear();
    }
};

}  // namespace detail

// ---- Registration

Registration::Registration(Registration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

Registration& Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Erasing the entry under the lock means the callback will never run. If it is no longer in the
// map, it has either finished, or is running and may have to be waited for.
void Registration::dispose() noexcept {
    const std::uint64_t id = std::exchange(id_, 0);
    auto state = state_.lock();
    state_.reset();
    if (!state || id == 0) return;
    std::unique_lock lock(state->mu);
    if (state->callbacks.erase(id) != 0) return;
    // Running right now on another thread: wait, so the caller may free what it touches. On
    // this thread (disposing from inside the callback) there is nothing to wait for.
    if (state->running_thread != std::this_thread::get_id())
        state->callback_done.wait(lock, [&] { return state->running_id != id; });
}

bool Registration::is_active() const noexcept {
    auto state = state_.lock();
    if (!state || id_ == 0) return false;
    std::lock_guard lock(state->mu);
    return state->callbacks.count(id_) != 0;
}

// ---- CancellationToken

bool CancellationToken::is_cancellation_requested() const noexcept {
    return state_ && state_->requested.load(std::memory_order_acquire);
}

void CancellationToken::throw_if_cancellation_requested() const {
    if (is_cancellation_requested()) throw OperationCanceledException();
}

Registration CancellationToken::on_cancel(std::function<void()> fn) const {
    if (!state_ || !fn) return {};
    {
        std::lock_guard lock(state_->mu);
        // Checked under the lock that cancel_if sets it under: the callback is either in the map
        // before the cancelling loop starts, or it runs below on this thread.
        if (!state_->requested.load(std::memory_order_relaxed)) {
            const std::uint64_t id = state_->next_id++;
            state_->callbacks.emplace(id, std::move(fn));
            return Registration(state_, id);
        }
    }
    try {
        fn();
    } catch (...) {
        report_unobserved(std::current_exception());
    }
    return {};
}

// ---- CancellationSource

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationSource::~CancellationSource() { dispose(); }

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
    if (this != &other) {
        // The old state loses its timer and parent links first; tokens that still hold it would
        // otherwise keep them alive.
        dispose();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool CancellationSource::is_cancellation_requested() const noexcept {
    return state_ && state_->requested.load(std::memory_order_acquire);
}

void CancellationSource::cancel() {
    if (state_) state_->cancel_if([] { return true; });
}

void CancellationSource::cancel_after(Duration d) {
    if (!state_) throw InvalidOperationException("The cancellation source has been moved from.");
    std::uint64_t generation = 0;
    TimerHandle old_timer;
    {
        std::lock_guard lock(state_->mu);
        if (state_->disposed) throw InvalidOperationException("The cancellation source has been disposed.");
        if (state_->requested.load(std::memory_order_relaxed)) return;
        // Claims the timer slot before scheduling, which happens without the lock. Any older timer
        // is out of date from here on, even if it is already firing.
        generation = ++state_->timer_generation;
        old_timer = std::exchange(state_->timer, TimerHandle{});
    }
    old_timer.cancel();

    // Weak, so that a pending timer does not keep the state alive after the source and its tokens
    // are gone.
    std::weak_ptr<detail::CancelState> weak = state_;
    TimerHandle timer = Runtime::current().timers().schedule(d, [weak, generation] {
        auto state = weak.lock();
        if (!state) return;
        state->cancel_if([&] { return !state->disposed && state->timer_generation == generation; });
    });

    // The state may have changed while the lock was free. If this call took generation 1 and
    // another took 2 meanwhile, 1 no longer matches: the new timer is canceled here rather than
    // stored over the later one.
    bool stale = false;
    {
        std::lock_guard lock(state_->mu);
        stale = state_->disposed || state_->requested.load(std::memory_order_relaxed) ||
                state_->timer_generation != generation;
        if (!stale) state_->timer = timer;
    }
    if (stale) timer.cancel();
}

// Leaves the requested flag and the callbacks alone, so tokens keep working and cancel() still
// runs what is registered. The new generation turns away a timer callback already under way.
void CancellationSource::dispose() noexcept {
    if (!state_) return;
    std::vector<Registration> links;
    TimerHandle timer;
    {
        std::lock_guard lock(state_->mu);
        state_->disposed = true;
        links.swap(state_->parent_links);
        timer = std::exchange(state_->timer, TimerHandle{});
        ++state_->timer_generation;
    }
    try {
        timer.cancel();
    } catch (...) {
    }
    links.clear();
}

bool CancellationSource::is_disposed() const noexcept {
    if (!state_) return true;
    std::lock_guard lock(state_->mu);
    return state_->disposed;
}

CancellationSource CancellationSource::linked(std::span<const CancellationToken> parents) {
    CancellationSource child;
    std::weak_ptr<detail::CancelState> weak = child.state_;
    for (const CancellationToken& parent : parents) {
        if (!parent.can_be_canceled()) continue;
        // The parent holds only a weak reference to the child, so a long-lived parent does not
        // keep finished children in memory.
        Registration link = parent.on_cancel([weak] {
            auto state = weak.lock();
            if (!state) return;
            state->cancel_if([&] { return !state->disposed; });
        });
        // With a parent canceled already, on_cancel has run the function above at once and the
        // child is canceled by now. A link not kept is disposed at the end of this round.
        bool keep = false;
        {
            std::lock_guard lock(child.state_->mu);
            keep = !child.state_->requested.load(std::memory_order_relaxed);
            if (keep) child.state_->parent_links.push_back(std::move(link));
        }
        if (!keep) break;  // canceled already: the remaining parents do not matter
    }
    return child;
}

CancellationSource CancellationSource::linked(std::initializer_list<CancellationToken> parents) {
    return linked(std::span<const CancellationToken>(parents.begin(), parents.size()));
}

}  // namespace plat::async
