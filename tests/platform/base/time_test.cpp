/*
 * Checks the clocks, the stopwatch and the calendar type. A manual clock stands in for real time
 * wherever an interval is measured, so the expected durations are exact and no test has to sleep.
 * The calendar tests go from the limits of the range through conversion and arithmetic to text,
 * and mostly compare ISO 8601 strings, which show every tick of 100 nanoseconds.
 */
#include "platform/base/time.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"

namespace plat {
namespace {

using namespace std::chrono_literals;

TEST(ManualClock, AdvancesOnlyWhenTold) {
    ManualClock clock;
    EXPECT_EQ(clock.monotonic(), Duration{0});
    const UtcTime start = clock.utc_now();
    clock.advance(1500ms);
    clock.advance(-5s);  // time never runs backwards
    EXPECT_EQ(clock.monotonic(), Duration(1500ms));
    // The two clocks must move together; the cast brings the step to the unit of the UTC time
    // point.
    EXPECT_EQ(clock.utc_now() - start, std::chrono::duration_cast<UtcTime::duration>(1500ms));
}

TEST(Stopwatch, MeasuresRunningIntervalsOnItsClock) {
    ManualClock clock;
    Stopwatch watch = Stopwatch::start_new(clock);
    clock.advance(250ms);
    watch.stop();
    clock.advance(1s);
    EXPECT_DOUBLE_EQ(watch.elapsed_milliseconds(), 250.0) << "stopped time is not counted";
    watch.start();
    clock.advance(50ms);
    // 250 from the first run and 50 from the second; starting again adds to the earlier time,
    // while restart clears it.
    EXPECT_DOUBLE_EQ(watch.elapsed_milliseconds(), 300.0);
    watch.restart();
    // Exactly zero is possible because the manual clock has not moved since the restart.
    EXPECT_EQ(watch.elapsed(), Duration{0});
    EXPECT_TRUE(watch.is_running());
}

TEST(RealClock, NeverGoesBackwards) {
    RealClock clock;
    const Duration a = clock.monotonic();
    EXPECT_GE(clock.monotonic(), a);
}

TEST(UptimeMs32, CountsWholeMillisecondsAndWrapsAfterTwoToThe32) {
    ManualClock clock;
    EXPECT_EQ(uptime_ms32(clock), 0u);
    clock.advance(1999us);
    EXPECT_EQ(uptime_ms32(clock), 1u) << "a part of a millisecond is not counted";
    // The clock stands at 1.999 ms, so this brings it to 4294967295.999 ms, the last value that
    // fits. The next millisecond makes 2^32 whole ones, which wrap to 0.
    clock.advance(std::chrono::milliseconds(0xFFFFFFFFll - 1));
    EXPECT_EQ(uptime_ms32(clock), 0xFFFFFFFFu);
    clock.advance(1ms);
    EXPECT_EQ(uptime_ms32(clock), 0u) << "the counter wraps to zero";
    clock.advance(7ms);
    EXPECT_EQ(uptime_ms32(clock), 7u);
}

TEST(DateTime, StartsAtTheFirstDayOfYearOneAndPrintsIt) {
    const DateTime min;
    EXPECT_EQ(min, DateTime::min_value());
    EXPECT_EQ(min.ticks(), 0);
    EXPECT_EQ(min.to_iso8601(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(format("{0}", min), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::max_value().to_iso8601(), "9999-12-31T23:59:59.9999999Z");
}

TEST(DateTime, ConvertsToAndFromTheSystemClockExactly) {
    using namespace std::chrono;
    // A value-initialized system time point is the Unix epoch.
    const UtcTime unix_epoch{};
    EXPECT_EQ(DateTime::from_utc_time(unix_epoch), DateTime::from_parts(1970, 1, 1));
    // 1234 microseconds are 12340 ticks, hence the fraction .0012340 with its leading zeros.
    const UtcTime t = sys_days{year{2024} / February / 29} + hours(23) + minutes(59) + seconds(58) + microseconds(1234);
    const DateTime d = DateTime::from_utc_time(t);
    EXPECT_EQ(d.to_iso8601(), "2024-02-29T23:59:58.0012340Z");
    EXPECT_EQ(d.to_utc_time(), t);
    // 50 nanoseconds are half a tick. Cutting towards zero would give the epoch itself, a time
    // later than the input.
    EXPECT_EQ(DateTime::from_utc_time(unix_epoch - nanoseconds(50)).to_iso8601(), "1969-12-31T23:59:59.9999999Z")
        << "times before the epoch round down to a whole tick";
    // Year one lies outside what the system clock's type can hold, so the conversion throws
    // instead of wrapping.
    EXPECT_THROW((void)DateTime::min_value().to_utc_time(), OverflowException);
    // Kept in whole seconds, because a time point in the system clock's finer unit could not reach
    // the year 9999.
    const sys_seconds far = sys_days{year{9999} / December / 31} + hours(23) + minutes(59) + seconds(59);
    EXPECT_EQ(DateTime::from_utc_time(far).to_iso8601(), "9999-12-31T23:59:59Z") << "beyond the system clock's range";
    EXPECT_THROW((void)DateTime::from_utc_time(far + seconds(1)), ArgumentOutOfRangeException);
}

TEST(DateTime, AddsTicksAndMillisecondsWithinItsRange) {
    const DateTime d = DateTime::from_parts(2023, 12, 31, 23, 59, 59);
    // The half second carries through minute, hour, day, month and year at once.
    EXPECT_EQ(d.add_milliseconds(1500).to_iso8601(), "2024-01-01T00:00:00.5000000Z");
    EXPECT_EQ(d.add_ticks(-1).to_iso8601(), "2023-12-31T23:59:58.9999999Z");
    EXPECT_THROW((void)DateTime::min_value().add_ticks(-1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::max_value().add_milliseconds(1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::from_parts(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::from_ticks(DateTime::kMaxTicks + 1), ArgumentOutOfRangeException);
}

TEST(DateTime, ReadsIso8601TextsAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        // Comparing the text written back checks the parsed value and its conversion to UTC
        // together.
        std::optional<std::string> utc;  // as written back; none: refused
    };
    // An offset is subtracted to reach UTC: 01:30 at +02:00 is 23:30 of the day before. A text
    // without a zone is read as UTC. A fraction may have one to seven digits, as many as a tick
    // can hold; an eighth digit or a bare point is refused.
    const Case cases[] = {
        {"2024-05-06T07:08:09Z", "2024-05-06T07:08:09Z"},
        {"2024-05-06T07:08:09.1234567Z", "2024-05-06T07:08:09.1234567Z"},
        {"2024-05-06T07:08:09.5Z", "2024-05-06T07:08:09.5000000Z"},
        {"2024-05-06T07:08:09.000Z", "2024-05-06T07:08:09Z"},
        {"2024-05-06T07:08:09", "2024-05-06T07:08:09Z"},
        {"2024-05-06T01:30:00+02:00", "2024-05-05T23:30:00Z"},
        {"2024-12-31T23:30:00-01:00", "2025-01-01T00:30:00Z"},
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
        {"0001-01-01T00:30:00+01:00", std::nullopt},  // before the first day in UTC
        {"2024-05-06T07:08:09.12345678Z", std::nullopt},
        {"2024-05-06T07:08:09.Z", std::nullopt},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-13-01T00:00:00Z", std::nullopt},
        {"2024-05-06T24:00:00Z", std::nullopt},
        {"2024-05-06 07:08:09Z", std::nullopt},
        {"2024-05-06T07:08:09Zjunk", std::nullopt},
        {"2024-05-06T07:08", std::nullopt},
        {"0000-01-01T00:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> read = DateTime::parse_iso8601(c.text);
        // Stops the test on a mismatch, so the expected text read below is sure to exist.
        ASSERT_EQ(read.has_value(), c.utc.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(read->to_iso8601(), *c.utc) << c.text;
        }
    }
}

}  // namespace
}  // namespace plat
