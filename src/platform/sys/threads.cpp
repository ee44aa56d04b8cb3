/*
 * Keeps the marked main thread's id in a process-wide atomic, and builds AutoResetEvent from a
 * flag guarded by a mutex, with a condition variable to wake waiters.
 */
#include "platform/sys/threads.hpp"

#include <atomic>

namespace plat::sys {

namespace {
std::atomic<std::thread::id> g_main_thread{};
}

void MainThread::mark_current() noexcept { g_main_thread.store(std::this_thread::get_id(), std::memory_order_release); }

bool MainThread::is_current() noexcept {
    return g_main_thread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

std::thread::id MainThread::id() noexcept { return g_main_thread.load(std::memory_order_acquire); }

void AutoResetEvent::set() {
    {
        std::lock_guard lock(mu_);
        set_ = true;
    }
    cv_.notify_one();
}

void AutoResetEvent::reset() {
    std::lock_guard lock(mu_);
    set_ = false;
}

void AutoResetEvent::wait() {
    std::unique_lock lock(mu_);
    // The flag carries the signal, not the notification: a set() before the wait is kept, a
    // spurious wake-up goes back to sleep, and two set() calls before a waiter runs let one
    // through.
    cv_.wait(lock, [&] { return set_; });
    set_ = false;
}

bool AutoResetEvent::wait_for(Duration timeout) {
    std::unique_lock lock(mu_);
    if (!cv_.wait_for(lock, timeout, [&] { return set_; })) return false;
    set_ = false;
    return true;
}

}  // namespace plat::sys
