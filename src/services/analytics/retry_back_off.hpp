#pragma once

#include <chrono>
#include <cstdint>

#include "platform/base/time.hpp"

namespace zarn::analytics {

// The wait between failed passes of the event log's worker, so that a failing disk neither spins
// a core nor floods the log: 100 ms after the first failure, doubling up to 5 s, back to none
// after a success.
class RetryBackOff {
public:
    static constexpr plat::Duration First = std::chrono::milliseconds(100);
    static constexpr plat::Duration Longest = std::chrono::seconds(5);

    // The wait before the next try.
    plat::Duration Failed() {
        _next = _failures == 0 ? First : (_next * 2 > Longest ? Longest : _next * 2);
        ++_failures;
        return _next;
    }
    // The number of failures the streak had.
    std::int32_t Succeeded() {
        const std::int32_t streak = _failures;
        _failures = 0;
        _next = plat::Duration::zero();
        return streak;
    }
    bool Failing() const { return _failures > 0; }

private:
    std::int32_t _failures = 0;
    plat::Duration _next{0};
};

}  // namespace zarn::analytics
