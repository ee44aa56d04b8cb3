/*
 * Checks parse_http_date against tables of texts: accepted ones must give the exact second, and
 * others no value at all. The expected seconds come from std::chrono calendar arithmetic, so a
 * mistake in the parser cannot hide in both sides.
 */
#include "platform/net/http_date.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plat::net {
namespace {

using namespace std::chrono;

// Seconds since 1970 of a UTC date and time.
std::int64_t at(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    // sys_days turns the date into whole days since the epoch, and the time of day is added to it.
    // The sum is in seconds, so at(1970, 1, 2, 0, 0, 1) gives 86401.
    return (sys_days(year{y} / mo / d) + hours(h) + minutes(mi) + seconds(s)).time_since_epoch().count();
}

TEST(HttpDate, ReadsTheThreeFormsOfHttp) {
    struct Case {
        std::string text;
        std::int64_t expected;
    };
    const std::int64_t nov6 = at(1994, 11, 6, 8, 49, 37);
    // Two-digit years have to land in the right century: 94 and 99 mean 1994 and 1999, but 26
    // means 2026. The asctime form pads a one-digit day with a space, hence the two spaces before
    // 6.
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", nov6},
        {"Sunday, 06-Nov-94 08:49:37 GMT", nov6},
        {"Sun Nov  6 08:49:37 1994", nov6},
        {"Sun Nov 16 08:49:37 1994", at(1994, 11, 16, 8, 49, 37)},
        {"  Thu, 01 Jan 2026 00:00:00 GMT\t", at(2026, 1, 1, 0, 0, 0)},
        {"Thursday, 01-Jan-26 00:00:00 GMT", at(2026, 1, 1, 0, 0, 0)},
        {"Friday, 31-Dec-99 23:59:59 GMT", at(1999, 12, 31, 23, 59, 59)},
        {"Thu, 29 Feb 2024 12:00:00 GMT", at(2024, 2, 29, 12, 0, 0)},
        {"Fri, 31 Dec 9999 23:59:59 GMT", at(9999, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_http_date(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->time_since_epoch().count(), c.expected) << c.text;
    }
}

TEST(HttpDate, AnythingElseGivesNoValue) {
    // Many rows miss an accepted form by one detail, such as a one-digit day, lower-case names or
    // hour 24. Impossible dates must be refused, not rolled over: 30 Feb 1994 may not become 2
    // March.
    const std::string cases[] = {
        "",
        "garbage",
        "Sun, 06 Nov 1994 08:49:37 UTC",
        "Sun, 06 Nov 1994 08:49:37 +0000",
        "Sun, 06 Nov 1994 08:49:37",
        "Sun, 6 Nov 1994 08:49:37 GMT",
        "sun, 06 nov 1994 08:49:37 GMT",
        "Sun, 06 Nov 94 08:49:37 GMT",
        "Sun, 06 Nov 1994 8:49:37 GMT",
        "Sun, 06 Nov 1994 08:49:37 GMT extra",
        "Xyz, 06 Nov 1994 08:49:37 GMT",
        "Sun, 06 Foo 1994 08:49:37 GMT",
        "Sun, 30 Feb 1994 08:49:37 GMT",
        "Sun, 00 Nov 1994 08:49:37 GMT",
        "Sun, 06 Nov 1994 24:00:00 GMT",
        "Sun, 06 Nov 1994 08:60:00 GMT",
        "Sun, 06-Nov-94 08:49:37 GMT",
        "Sunday, 06 Nov 1994 08:49:37 GMT",
        "Sun Nov 6 08:49:37 1994",
        "Sun Nov  6 08:49:37 94",
        "1994-11-06T08:49:37Z",
    };
    for (const std::string& text : cases) EXPECT_FALSE(parse_http_date(text).has_value()) << "'" << text << "'";
}

}  // namespace
}  // namespace plat::net
