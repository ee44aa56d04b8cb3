#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/time.hpp"

namespace plat::async {

// Unique across every timer service of the process; 0 is never used.
using TimerId = std::uint64_t;

namespace detail {
struct TimerCore;
}

// A timer that can be canceled safely even after its service is gone.
class TimerHandle {
public:
    TimerHandle() noexcept = default;
    TimerId id() const noexcept { return id_; }
    explicit operator bool() const noexcept { return id_ != 0; }
    // True when the timer was still waiting; its callback is destroyed before this returns.
    bool cancel() const;

private:
    friend class TimerService;
    TimerHandle(std::weak_ptr<detail::TimerCore> core, TimerId id) noexcept : core_(std::move(core)), id_(id) {}
    std::weak_ptr<detail::TimerCore> core_;
    TimerId id_ = 0;
};

// One-shot timers over a clock. Callbacks run on the thread that calls fire_due (the engine, once
// per frame); adding and canceling are thread-safe.
class TimerService {
public:
    // The clock must outlive the service.
    explicit TimerService(const Clock& clock);
    // Drops the waiting timers without running them (see shutdown).
    ~TimerService();
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    // Due at clock.monotonic() now + d. After shutdown the callback is dropped at once.
    TimerId after(Duration d, std::function<void()> fn);
    TimerHandle schedule(Duration d, std::function<void()> fn);
    // False when the timer already fired, was canceled or is unknown.
    bool cancel(TimerId id);

    // Fires every timer due by now (read once at the start), in due-time order, then creation
    // order, including timers added meanwhile that are due by then. A callback that throws is
    // reported to the unobserved handler. Returns how many fired.
    std::size_t fire_due();

    std::size_t pending() const;
    std::optional<Duration> next_due() const;
    const Clock& clock() const noexcept { return clock_; }

    // Destroys every waiting callback unrun (a delay's task then ends canceled) and drops later
    // ones. Idempotent.
    void shutdown();

private:
    const Clock& clock_;
    std::shared_ptr<detail::TimerCore> core_;
};

}  // namespace plat::async
