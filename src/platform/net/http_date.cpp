/*
 * Parses an HTTP date in any of three layouts (IMF-fixdate, RFC 850, asctime) into a time point in
 * whole seconds. Each layout function runs its own Reader over the trimmed text and yields raw
 * fields only when the entire text matched. A Reader's failure is sticky, so a layout reads
 * straight through and checks once at the end. Ranges are checked afterwards, in parse_http_date,
 * for all layouts together.
 */
#include "platform/net/http_date.hpp"

#include <array>
#include <cstddef>

namespace plat::net {

namespace {

using namespace std::chrono;

// The day name only has to be a known one: its index is dropped and it is not compared with the
// date.
constexpr std::array<std::string_view, 7> kShortDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
// Calendar order matters here, since the index plus one becomes the month number.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads the layout from the front of the text, field by field; any mismatch leaves it failed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool ok() const noexcept { return ok_; }
    bool at_end() const noexcept { return ok_ && text_.empty(); }

    void literal(std::string_view expected) {
        if (ok_ && text_.starts_with(expected)) text_.remove_prefix(expected.size());
        else ok_ = false;
    }
    // Exactly n digits.
    int digits(std::size_t n) {
        // "1994" builds up as 1, 19, 199, 1994. Signs and spaces are refused, and the 0 returned
        // on failure means nothing unless ok() holds.
        int value = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!ok_ || text_.empty() || text_.front() < '0' || text_.front() > '9') {
                ok_ = false;
                return 0;
            }
            value = value * 10 + (text_.front() - '0');
            text_.remove_prefix(1);
        }
        return value;
    }
    // One of the names; its index.
    template <std::size_t N>
    int name(const std::array<std::string_view, N>& names) {
        // Matches by prefix and takes the first hit, which is unambiguous because no name in a
        // table begins another. A failure also returns 0, which callers turn into month 1, so the
        // fields must not be used before at_end() has been checked.
        if (ok_) {
            for (std::size_t i = 0; i < N; ++i) {
                if (text_.starts_with(names[i])) {
                    text_.remove_prefix(names[i].size());
                    return static_cast<int>(i);
                }
            }
        }
        ok_ = false;
        return 0;
    }
    // "SP DIGIT" or "2DIGIT" (asctime's day of month).
    int padded_day() {
        // The separating space is already consumed: "Nov  6" leaves " 6" and gives 6, while "Nov
        // 16" leaves "16".
        if (ok_ && text_.starts_with(' ')) {
            text_.remove_prefix(1);
            return digits(1);
        }
        return digits(2);
    }

private:
    std::string_view text_;
    bool ok_ = true;
};

// As read from the text, not yet range-checked: an hour of 99 gets this far.
struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

void time_of_day(Reader& r, Fields& f) {
    f.hour = r.digits(2);
    r.literal(":");
    f.minute = r.digits(2);
    r.literal(":");
    f.second = r.digits(2);
}

// The rest after the day name: "06 Nov 1994 08:49:37 GMT" (IMF-fixdate, separator " ") or
// "06-Nov-94 08:49:37 GMT" (RFC 850, separator "-", two-digit year).
std::optional<Fields> date_and_time_gmt(Reader& r, std::string_view separator, bool two_digit_year) {
    Fields f;
    f.day = r.digits(2);
    r.literal(separator);
    f.month = r.name(kMonths) + 1;
    r.literal(separator);
    if (two_digit_year) {
        const int yy = r.digits(2);
        // Fixed window from 1950 to 2049: 94 gives 1994, 49 gives 2049 and 50 gives 1950.
        f.year = yy < 50 ? 2000 + yy : 1900 + yy;
    } else {
        f.year = r.digits(4);
    }
    r.literal(" ");
    time_of_day(r, f);
    r.literal(" GMT");
    // Covers both an earlier mismatch and leftover text after the zone.
    return r.at_end() ? std::optional(f) : std::nullopt;
}

std::optional<Fields> imf_fixdate(std::string_view text) {
    Reader r(text);
    // "Sun" also matches the front of "Sunday", but the comma then fails against "day", which
    // leaves the text to the RFC 850 attempt.
    r.name(kShortDays);
    r.literal(", ");
    return date_and_time_gmt(r, " ", false);
}

std::optional<Fields> rfc850_date(std::string_view text) {
    Reader r(text);
    r.name(kLongDays);
    r.literal(", ");
    return date_and_time_gmt(r, "-", true);
}

// This layout names no zone and puts the year last; the result is read as UTC like the others.
std::optional<Fields> asctime_date(std::string_view text) {
    Reader r(text);
    Fields f;
    r.name(kShortDays);
    r.literal(" ");
    f.month = r.name(kMonths) + 1;
    r.literal(" ");
    f.day = r.padded_day();
    r.literal(" ");
    time_of_day(r, f);
    r.literal(" ");
    f.year = r.digits(4);
    return r.at_end() ? std::optional(f) : std::nullopt;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Blank text must return here, because substr would throw on npos. The empty result then fails
    // every layout.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::optional<sys_seconds> parse_http_date(std::string_view value) {
    value = trim(value);
    std::optional<Fields> f = imf_fixdate(value);
    if (!f) f = rfc850_date(value);
    if (!f) f = asctime_date(value);
    if (!f) return std::nullopt;
    // ok() turns down days the month lacks, such as 30 February or day 0.
    const year_month_day date{year{f->year}, month{static_cast<unsigned>(f->month)},
                              day{static_cast<unsigned>(f->day)}};
    // A leap second (60) is allowed and reads as the next minute's first second.
    if (!date.ok() || f->hour > 23 || f->minute > 59 || f->second > 60) return std::nullopt;
    // Plain addition carries the overflow: 23:59:60 on 31 December becomes 00:00:00 on 1 January.
    return sys_days(date) + hours(f->hour) + minutes(f->minute) + seconds(f->second);
}

}  // namespace plat::net
