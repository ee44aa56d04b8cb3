/*
 * Picks the clock for ad timings at each call and numbers threads for the logs.
 */
#include "services/ads/ad_clock.hpp"

#include <atomic>

#include "platform/async/runtime.hpp"

namespace zarn::ads {

const plat::Clock& AdClock() {
    static const plat::RealClock real;
    plat::async::Runtime* runtime = plat::async::Runtime::try_current();
    return runtime ? runtime->clock() : real;
}

std::int32_t CurrentThreadNumber() {
    static std::atomic<std::int32_t> next{0};
    // Assigned on a thread's first call and then kept; the first thread to ask gets 1.
    thread_local const std::int32_t number = ++next;
    return number;
}

}  // namespace zarn::ads
