/*
 * Drives a TimerService from a ManualClock, so due times are exact and no real time passes. One
 * scenario covers firing order, cancelling, timers added from inside a callback and a callback
 * that throws.
 */
#include "platform/async/timers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <optional>

#include "support.hpp"

namespace plat::async::testing {
namespace {

TEST(TimerService, FiresDueTimersInDueThenCreationOrder) {
    CapturedFailures failures;
    ManualClock clock;
    TimerService timers(clock);
    std::vector<std::string> log;
    timers.after(200ms, [&] { log.push_back("200"); });
    timers.after(100ms, [&] { log.push_back("100 first"); });
    const TimerId dropped = timers.after(100ms, [&] { log.push_back("canceled"); });
    timers.after(100ms, [&] {
        log.push_back("100 second");
        timers.after(0ms, [&] { log.push_back("added while firing, due now"); });
        timers.after(1ms, [&] { log.push_back("added while firing, due later"); });
        throw ProbeError("timer");
    });
    EXPECT_TRUE(timers.cancel(dropped));
    EXPECT_FALSE(timers.cancel(dropped));

    EXPECT_EQ(timers.fire_due(), 0u);
    clock.advance(200ms);
    // At clock time 200 the two 100 ms timers, the 200 ms one and the 0 ms one added during firing
    // are due. The 1 ms one falls due at 201 and stays pending.
    EXPECT_EQ(timers.fire_due(), 4u);
    EXPECT_EQ(log, (std::vector<std::string>{"100 first", "100 second", "200", "added while firing, due now"}));
    EXPECT_EQ(failures.take(), std::vector<std::string>{"ProbeError: timer"});
    EXPECT_EQ(timers.pending(), 1u);
    EXPECT_EQ(timers.next_due(), std::optional<Duration>(201ms));
}

}  // namespace
}  // namespace plat::async::testing
