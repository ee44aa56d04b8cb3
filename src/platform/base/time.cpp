/*
 * Supplies real and manual clocks, a stopwatch that reads whichever clock it was given, and a
 * calendar date-time. A date-time is a single count of 100 ns ticks since the start of year 1, in
 * UTC. Text and calendar fields pass through ticks_of on the way in and split on the way out.
 * Range checks come before the arithmetic they protect, so the count stays between 0 and kMaxTicks
 * and the 64-bit sums cannot overflow.
 */
#include "platform/base/time.hpp"

#include <cstdio>
#include <limits>

#include "platform/base/errors.hpp"

namespace plat {

Duration RealClock::monotonic() const {
    // The steady clock's starting point is arbitrary, so only differences between readings mean
    // anything.
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

UtcTime RealClock::utc_now() const { return std::chrono::system_clock::now(); }

ManualClock::ManualClock(UtcTime utc_start) : utc_start_(utc_start) {}

UtcTime ManualClock::default_utc_start() {
    using namespace std::chrono;
    return sys_days{year{2026} / January / 1};
}

Duration ManualClock::monotonic() const { return Duration(elapsed_ns_.load(std::memory_order_acquire)); }

// Derived from the same counter as monotonic, so one advance moves both clocks by the same amount.
UtcTime ManualClock::utc_now() const { return utc_start_ + std::chrono::duration_cast<UtcTime::duration>(monotonic()); }

void ManualClock::advance(Duration d) {
    // Zero and negative steps are ignored, which keeps monotonic from running backwards. The
    // atomic add lets several threads advance without losing a step.
    if (d.count() > 0) elapsed_ns_.fetch_add(d.count(), std::memory_order_acq_rel);
}

Stopwatch Stopwatch::start_new(const Clock& clock) {
    Stopwatch s(clock);
    s.start();
    return s;
}

void Stopwatch::start() {
    // Starting a running stopwatch must not touch started_at_, or the time since the first start
    // would be lost.
    if (running_) return;
    started_at_ = clock_->monotonic();
    running_ = true;
}

void Stopwatch::stop() {
    if (!running_) return;
    accumulated_ += clock_->monotonic() - started_at_;
    running_ = false;
}

void Stopwatch::reset() {
    // Also stops the stopwatch; restart is the call that keeps it running.
    accumulated_ = Duration{0};
    running_ = false;
}

void Stopwatch::restart() {
    reset();
    start();
}

Duration Stopwatch::elapsed() const {
    // Reads the clock without changing state, so it can be called repeatedly during a run.
    return running_ ? accumulated_ + (clock_->monotonic() - started_at_) : accumulated_;
}

double Stopwatch::elapsed_milliseconds() const { return to_milliseconds(elapsed()); }

std::uint32_t uptime_ms32(const Clock& clock) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(clock.monotonic()).count();
    // Wraps to 0 after 2^32 ms, about 49.7 days. Unsigned subtraction still gives the right
    // interval across one wrap: 5 - 4294967290 is 11.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// The day of tick 0; split and ticks_of must both count from it to remain inverses.
constexpr sys_days kFirstDay = sys_days{std::chrono::year{1} / std::chrono::January / 1};
// 1970-01-01 in ticks.
constexpr std::int64_t kUnixEpochTicks = 719'162 * DateTime::kTicksPerDay;

struct Parts {
    int year, month, day, hour, minute, second;
    std::int64_t fraction;
};

// ticks must not be negative, as / and % round towards zero and would give negative times of day.
Parts split(std::int64_t ticks) {
    const std::int64_t day_count = ticks / DateTime::kTicksPerDay;
    std::int64_t in_day = ticks % DateTime::kTicksPerDay;
    const std::chrono::year_month_day date{kFirstDay + days(day_count)};
    Parts p{};
    p.year = static_cast<int>(date.year());
    p.month = static_cast<int>(static_cast<unsigned>(date.month()));
    p.day = static_cast<int>(static_cast<unsigned>(date.day()));
    // Taken before in_day is reduced to whole seconds, which discards it. From there 3723 seconds
    // split into 3723 % 60 = 3, 62 % 60 = 2 and 3723 / 3600 = 1, that is 01:02:03.
    p.fraction = in_day % DateTime::kTicksPerSecond;
    in_day /= DateTime::kTicksPerSecond;
    p.second = static_cast<int>(in_day % 60);
    p.minute = static_cast<int>(in_day / 60 % 60);
    p.hour = static_cast<int>(in_day / 3600);
    return p;
}

std::optional<std::int64_t> ticks_of(int year, int month, int day, int hour, int minute, int second,
                                     std::int64_t fraction) {
    // Second 60 is refused, so leap seconds have no representation. The upper limit of the day
    // depends on the month and is left to the calendar check below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || fraction < 0 || fraction >= DateTime::kTicksPerSecond)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days the month lacks, such as 29 February 2023.
    if (!date.ok()) return std::nullopt;
    const std::int64_t day_count = (sys_days{date} - kFirstDay).count();
    return day_count * DateTime::kTicksPerDay + ((hour * 60 + minute) * 60 + second) * DateTime::kTicksPerSecond +
           fraction;
}

// Reads exactly n digits at text[at...].
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t n) {
    if (at + n > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

DateTime DateTime::from_ticks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks)
        throw ArgumentOutOfRangeException("ticks", "Ticks must be between the minimum and the maximum date-time.");
    return DateTime(ticks);
}

DateTime DateTime::from_parts(int year, int month, int day, int hour, int minute, int second,
                              std::int64_t sub_second_ticks) {
    const auto ticks = ticks_of(year, month, day, hour, minute, second, sub_second_ticks);
    if (!ticks) throw ArgumentOutOfRangeException("date", "Year, month, day and time do not make a date-time.");
    return DateTime(*ticks);
}

// Rounds down rather than towards zero, so times before 1970 also go to the earlier tick: 50 ns
// before the epoch becomes tick -1 relative to it, not 0.
DateTime DateTime::from_utc_time(UtcTime time) {
    using namespace std::chrono;
    // UtcTime's range lies well inside ours.
    const auto hundreds = floor<duration<std::int64_t, std::ratio<1, 10'000'000>>>(time.time_since_epoch());
    return DateTime(kUnixEpochTicks + hundreds.count());
}

DateTime DateTime::from_utc_time(std::chrono::sys_seconds time) {
    const std::int64_t seconds = time.time_since_epoch().count();
    constexpr std::int64_t kFirst = -kUnixEpochTicks / kTicksPerSecond;
    constexpr std::int64_t kLast = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
    // Checked in seconds, before the multiplication, which could overflow for a far-off time.
    if (seconds < kFirst || seconds > kLast)
        throw ArgumentOutOfRangeException("time", "The time is outside the range of a date-time.");
    return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond);
}

UtcTime DateTime::to_utc_time() const {
    using namespace std::chrono;
    // Keeps the multiplication by 100 to nanoseconds within 64 bits, which allows about 292 years
    // on either side of 1970.
    constexpr std::int64_t kLimit = std::numeric_limits<UtcTime::rep>::max() / 100;
    const std::int64_t since_epoch = ticks_ - kUnixEpochTicks;
    if (since_epoch > kLimit || since_epoch < -kLimit)
        throw OverflowException("The date-time " + to_iso8601() + " is out of the system clock's range.");
    return UtcTime(duration_cast<UtcTime::duration>(nanoseconds(since_epoch * 100)));
}

DateTime DateTime::add_ticks(std::int64_t ticks) const {
    // Compares against the room left on each side instead of adding first, because the sum itself
    // could overflow.
    if ((ticks > 0 && ticks > kMaxTicks - ticks_) || (ticks < 0 && ticks < -ticks_))
        throw ArgumentOutOfRangeException("value",
                                          "The added or subtracted value results in an un-representable DateTime.");
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::add_milliseconds(std::int64_t milliseconds) const {
    // Bounds the count so that its conversion to ticks cannot overflow; add_ticks then checks the
    // actual result.
    constexpr std::int64_t kMaxMilliseconds = kMaxTicks / kTicksPerMillisecond;
    if (milliseconds > kMaxMilliseconds || milliseconds < -kMaxMilliseconds)
        throw ArgumentOutOfRangeException("value",
                                          "The added or subtracted value results in an un-representable DateTime.");
    return add_ticks(milliseconds * kTicksPerMillisecond);
}

std::string DateTime::to_iso8601() const {
    const Parts p = split(ticks_);
    char buffer[40];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                          p.minute, p.second);
    // Whole seconds get no fraction; otherwise all seven digits are written, so half a second is
    // ".5000000" and parse_iso8601 recovers the exact tick.
    if (p.fraction != 0)
        n += std::snprintf(buffer + n, sizeof buffer - n, ".%07lld", static_cast<long long>(p.fraction));
    std::string out(buffer, static_cast<std::size_t>(n));
    out += 'Z';
    return out;
}

std::optional<DateTime> DateTime::parse_iso8601(std::string_view text) {
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    // The separators may be indexed only because the digit checks come first: reading the seconds
    // proves that text has at least 19 characters.
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        std::size_t n = 0;
        std::int64_t scale = kTicksPerSecond;
        while (at + 1 + n < text.size() && text[at + 1 + n] >= '0' && text[at + 1 + n] <= '9') {
            // An eighth digit is finer than a tick and is refused rather than rounded.
            if (++n > 7) return std::nullopt;
            scale /= 10;
            // n has already been incremented, so at + n is the current digit. ".25" adds 2 *
            // 1,000,000 and 5 * 100,000, giving 2,500,000 ticks.
            fraction += (text[at + n] - '0') * scale;
        }
        if (n == 0) return std::nullopt;
        at += 1 + n;
    }
    std::int64_t offset_ticks = 0;
    // With neither Z nor an offset, offset_ticks stays 0 and the time is taken as UTC.
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const auto oh = digits(text, at + 1, 2), om = digits(text, at + 4, 2);
        if (!oh || !om || text[at + 3] != ':' || *oh > 14 || *om > 59) return std::nullopt;
        // Positive for zones ahead of UTC and subtracted later: 12:00+02:00 becomes 10:00 UTC.
        offset_ticks = (*oh * 60 + *om) * 60 * kTicksPerSecond * (text[at] == '+' ? 1 : -1);
        at += 6;
    }
    if (at != text.size()) return std::nullopt;
    const auto local = ticks_of(*year, *month, *day, *hour, *minute, *second, fraction);
    if (!local) return std::nullopt;
    const std::int64_t utc = *local - offset_ticks;
    // The offset can push a valid local time out of range, as with 0001-01-01T00:00:00+01:00.
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;
    return DateTime(utc);
}

// Month comes before day, and the fraction of a second is dropped, so the text cannot restore the
// exact value.
std::string DateTime::ToString() const {
    const Parts p = split(ticks_);
    char buffer[24];
    const int n = std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", p.month, p.day, p.year, p.hour,
                                p.minute, p.second);
    return std::string(buffer, static_cast<std::size_t>(n));
}

double to_seconds(Duration d) { return std::chrono::duration<double>(d).count(); }

double to_milliseconds(Duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Truncates towards zero. s must be finite and fit Duration, since converting an out-of-range
// double to an integer is undefined.
Duration from_seconds(double s) { return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s)); }

}  // namespace plat
