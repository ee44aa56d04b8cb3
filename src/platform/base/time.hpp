#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace plat {

using Duration = std::chrono::nanoseconds;
using UtcTime = std::chrono::system_clock::time_point;

// Where time comes from: the real clock in a window front-end, a manual clock in headless
// runs and tests, so that every timer, stopwatch and "now" advances exactly with the frames.
class Clock {
public:
    virtual ~Clock() = default;
    // Time since an arbitrary fixed start; never goes backwards.
    virtual Duration monotonic() const = 0;
    virtual UtcTime utc_now() const = 0;
};

class RealClock final : public Clock {
public:
    Duration monotonic() const override;
    UtcTime utc_now() const override;
};

// Virtual time, advanced by hand. Safe to read from any thread.
class ManualClock final : public Clock {
public:
    // 2026-01-01T00:00:00Z unless told otherwise.
    explicit ManualClock(UtcTime utc_start = default_utc_start());

    Duration monotonic() const override;
    UtcTime utc_now() const override;
    void advance(Duration d);

    static UtcTime default_utc_start();

private:
    UtcTime utc_start_;
    std::atomic<std::int64_t> elapsed_ns_{0};
};

class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock_(&clock) {}
    static Stopwatch start_new(const Clock& clock);

    void start();
    void stop();
    void reset();
    void restart();
    bool is_running() const { return running_; }
    Duration elapsed() const;
    double elapsed_milliseconds() const;

private:
    const Clock* clock_;
    Duration accumulated_{0};
    Duration started_at_{0};
    bool running_ = false;
};

// The device's 32-bit millisecond up-time counter, read from the clock: whole milliseconds of
// monotonic time, wrapping to 0 after 2^32 - 1 (about 49.7 days).
std::uint32_t uptime_ms32(const Clock& clock);

// Seconds (or milliseconds) as a double, for texts and timings.
double to_seconds(Duration d);
double to_milliseconds(Duration d);
Duration from_seconds(double s);

}  // namespace plat
