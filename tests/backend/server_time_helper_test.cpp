/*
 * Checks a server clock that adds the time elapsed on a stopwatch to the last value a server sent.
 * A manual clock moves time in exact steps, so each reading can be compared for equality. The
 * cases follow the helper from unset through updates to shutdown, and then to the upper end of the
 * calendar.
 */
#include "backend/network/server_time_helper.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace zarn::network::connection {
namespace {

using namespace std::chrono_literals;

TEST(ServerTimeHelper, ReadsTheMinimumUntilAServerSetsItThenFollowsTheStopwatch) {
    plat::ManualClock clock;
    ServerTimeHelper helper(clock);
    // Time passing before the first value must not be added to the minimum.
    clock.advance(10s);
    EXPECT_EQ(helper.ServerTime(), plat::DateTime::min_value());
    EXPECT_EQ(helper.ServerTime().to_iso8601(), "0001-01-01T00:00:00Z");
    EXPECT_FALSE(helper.HasFetchedServerTime());

    helper.UpdateServerTime(std::nullopt);
    EXPECT_FALSE(helper.HasFetchedServerTime()) << "no value changes nothing";

    const plat::DateTime sent = plat::DateTime::from_parts(2026, 3, 4, 5, 6, 7);
    helper.UpdateServerTime(sent);
    EXPECT_TRUE(helper.HasFetchedServerTime());
    EXPECT_EQ(helper.ServerTime(), sent);
    // The 999 microseconds are dropped, not rounded up: 1500.999 ms counts as 1500.
    clock.advance(1500ms + 999us);
    EXPECT_EQ(helper.ServerTime(), sent.add_milliseconds(1500)) << "whole milliseconds";

    const plat::DateTime later = plat::DateTime::from_parts(2026, 3, 4, 5, 7, 0);
    helper.UpdateServerTime(later);
    EXPECT_EQ(helper.ServerTime(), later) << "a new value restarts the stopwatch";
    // An empty update after a real one neither clears the value nor restarts the stopwatch.
    helper.UpdateServerTime(std::nullopt);
    clock.advance(2s);
    EXPECT_EQ(helper.ServerTime(), later.add_milliseconds(2000));

    helper.OnShutdown();
    clock.advance(1h);
    EXPECT_EQ(helper.ServerTime(), later.add_milliseconds(2000)) << "shut down, the server time is frozen";
}

TEST(ServerTimeHelper, TheLastDayOfTheCalendarStaysThere) {
    plat::ManualClock clock;
    ServerTimeHelper helper(clock);
    // Ten milliseconds before the maximum, plus one second, would overshoot by 990 ms; the reading
    // stops at the maximum instead.
    helper.UpdateServerTime(plat::DateTime::max_value().add_milliseconds(-10));
    clock.advance(1s);
    EXPECT_EQ(helper.ServerTime(), plat::DateTime::max_value());
}

}  // namespace
}  // namespace zarn::network::connection
