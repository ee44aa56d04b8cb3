#pragma once

#include <atomic>
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// A UTC date-time in 100-nanosecond ticks since 0001-01-01T00:00:00, up to the last tick of
// 9999-12-31. It holds dates UtcTime cannot (the minimum value stands for "not known yet").
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    // The minimum value.
    constexpr DateTime() noexcept = default;
    // ArgumentOutOfRangeException outside [0, kMaxTicks].
    static DateTime from_ticks(std::int64_t ticks);
    // ArgumentOutOfRangeException for a date that does not exist or a time beyond 23:59:59.
    static DateTime from_parts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               std::int64_t sub_second_ticks = 0);
    static DateTime from_utc_time(UtcTime time);
    // Whole seconds reach further than UtcTime: ArgumentOutOfRangeException outside the range.
    static DateTime from_utc_time(std::chrono::sys_seconds time);
    static constexpr DateTime min_value() noexcept { return DateTime(); }
    static constexpr DateTime max_value() noexcept { return DateTime(kMaxTicks); }

    constexpr std::int64_t ticks() const noexcept { return ticks_; }
    // OverflowException for a date before 1677 or after 2262.
    UtcTime to_utc_time() const;

    // ArgumentOutOfRangeException when the result leaves the range.
    DateTime add_ticks(std::int64_t ticks) const;
    DateTime add_milliseconds(std::int64_t milliseconds) const;

    // "2024-05-06T07:08:09Z", with ".1234567" before the "Z" only when there is a sub-second part.
    std::string to_iso8601() const;
    // "yyyy-MM-ddTHH:mm:ss", an optional fraction of 1 to 7 digits, then "Z", an offset "+hh:mm"
    // or "-hh:mm" (converted to UTC), or nothing (read as UTC). Anything else gives no value.
    static std::optional<DateTime> parse_iso8601(std::string_view text);

    // The general text of the invariant culture, "05/06/2024 07:08:09"; composite formatting
    // prints it.
    std::string ToString() const;

    friend constexpr auto operator<=>(DateTime, DateTime) noexcept = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) noexcept : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

// Seconds (or milliseconds) as a double, for texts and timings.
double to_seconds(Duration d);
double to_milliseconds(Duration d);
Duration from_seconds(double s);

}  // namespace plat
