#include "platform/base/time.hpp"

#include <gtest/gtest.h>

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
    EXPECT_DOUBLE_EQ(watch.elapsed_milliseconds(), 300.0);
    watch.restart();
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
    clock.advance(std::chrono::milliseconds(0xFFFFFFFFll - 1));
    EXPECT_EQ(uptime_ms32(clock), 0xFFFFFFFFu);
    clock.advance(1ms);
    EXPECT_EQ(uptime_ms32(clock), 0u) << "the counter wraps to zero";
    clock.advance(7ms);
    EXPECT_EQ(uptime_ms32(clock), 7u);
}

}  // namespace
}  // namespace plat
