// Event timestamps: the up-time counter from start-up's anchor, continued past its wraps.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "services/analytics/analytics_class_values.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/event_log_support.hpp"
#include "services/analytics/utils.hpp"

namespace zarn::analytics {
namespace {

using namespace std::chrono_literals;
using testing::FreshClassValues;

// One full turn of a 32-bit millisecond counter, about 49.7 days. The operand is 64 bits wide
// because shifting a 32-bit one by 32 places is undefined.
constexpr std::int64_t kPeriod = std::int64_t{1} << 32;
// 2026-01-01T00:00:00Z, the manual clock's start.
constexpr std::int64_t kStartMillis = 1767225600000;

// The two events are taken at 1234 ms and 1234.999 ms of up-time, so both drop to 1234.
TEST(AnalyticsTime, EventsTakeTheAnchorPlusTheCounterAndShareAMillisecondButNoId) {
    FreshClassValues values;
    values.clock.advance(1234ms);
    const AnalyticsEvent first;
    values.clock.advance(999us);
    const AnalyticsEvent second;
    EXPECT_EQ(first.EventTimestamp, second.EventTimestamp) << "both fall in one millisecond";
    EXPECT_NE(first.EventID, second.EventID);
    EXPECT_EQ(first.EventTimestamp, kStartMillis + 1234);

    // Only the anchor and the counter make the time (a wall clock set by the player does not).
    AnalyticsClassValues::Instance().SetDeviceStartupTime(plat::ManualClock::default_utc_start() - 5s);
    // Up-time is now 1235.999 ms and counts as 1235. Moving the anchor back 5 s does not restart
    // the counter, so the expected time is the new anchor plus the whole up-time.
    values.clock.advance(1ms);
    EXPECT_EQ(AnalyticsEvent().EventTimestamp, kStartMillis - 5000 + 1235);
}

// Times before the epoch show the rule: -1999 us must give -1, where rounding down would give -2.
TEST(AnalyticsTime, UnixMillisecondsAreTruncatedTowardZero) {
    const plat::UtcTime epoch{};
    struct Case {
        plat::UtcTime time;
        std::int64_t millis;
    };
    const Case cases[] = {
        {epoch, 0},
        {epoch + 1999us, 1},
        {epoch - 1999us, -1},
        {plat::ManualClock::default_utc_start(), kStartMillis},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::GetUnixTimeInMillis(c.time), c.millis);
}

TEST(AnalyticsTime, ACounterThatDropsContinuesUpwardByExactlyTwoToThe32) {
    FreshClassValues values;
    values.clock.advance(std::chrono::milliseconds(kPeriod - 10));
    EXPECT_EQ(Utils::GetMsTicksSinceDeviceStartup(), kPeriod - 10);
    values.clock.advance(15ms);  // the 32-bit counter reads 5
    EXPECT_EQ(Utils::GetMsTicksSinceDeviceStartup(), kPeriod + 5);
    EXPECT_EQ(Utils::GetMsTicksSinceDeviceStartup(), kPeriod + 5) << "a reading equal to the last one is no wrap";
    // One less than a full period is the longest step that still shows as a drop: 5 becomes 4. A
    // full period would read 5 again and look like no time had passed.
    values.clock.advance(std::chrono::milliseconds(kPeriod - 1));  // reads 4
    EXPECT_EQ(Utils::GetMsTicksSinceDeviceStartup(), 2 * kPeriod + 4) << "the second wrap adds another period";
}

TEST(AnalyticsTime, TwoThreadsReadingAroundTheWrapAddThePeriodOnce) {
    FreshClassValues values;
    values.clock.advance(std::chrono::milliseconds(kPeriod - 500));
    EXPECT_EQ(Utils::GetMsTicksSinceDeviceStartup(), kPeriod - 500);
    std::atomic<bool> done{false};
    // Counted up by each reader before its loop; the clock waits for both, or the wrap could pass
    // before one had started.
    std::atomic<int> started{0};
    // Each reader fills its own vector, which the test thread reads after the joins, so the
    // vectors need no lock.
    auto reader = [&](std::vector<std::int64_t>& seen) {
        ++started;
        while (!done) seen.push_back(Utils::GetMsTicksSinceDeviceStartup());
    };
    std::vector<std::int64_t> a, b;
    std::thread first(reader, std::ref(a));
    std::thread second(reader, std::ref(b));
    while (started < 2) std::this_thread::yield();
    // Across the wrap in small steps, so that the readers see it happen.
    for (int step = 0; step < 1000; ++step) {
        // 1000 steps from kPeriod - 500 end at kPeriod + 500, with the wrap halfway.
        values.clock.advance(1ms);
        std::this_thread::sleep_for(10us);
    }
    done = true;
    first.join();
    second.join();
    // Order is checked within one thread's readings; nothing is claimed between the two threads.
    for (const std::vector<std::int64_t>* seen : {&a, &b}) {
        for (std::size_t i = 1; i < seen->size(); ++i)
            ASSERT_GE((*seen)[i], (*seen)[i - 1]) << "a reading went backwards at " << i;
    }
    EXPECT_EQ(Utils::GetMsTicksSinceDeviceStartup(), kPeriod + 500) << "the period was added more than once";
}

}  // namespace
}  // namespace zarn::analytics
