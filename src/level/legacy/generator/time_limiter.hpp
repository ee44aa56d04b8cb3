#pragma once

#include <cstdint>
#include <functional>

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::runner {

class LevelGenerator;

// The time budget of spawning: every level component awaits WaitTask, which lets the walk go
// on until MaxMilliseconds of real time have passed since the last wait, and then pauses it for
// WaitTimeSpan milliseconds when that is longer than MinMillisecondsWait. Main thread only.
class TimeLimiter {
public:
    static constexpr std::int32_t MinMillisecondsWait = 33;
    static constexpr std::int32_t MaxWaitTime = 150;
    // Real time since start-up, in seconds; by default the engine's (0 without one).
    using Clock = std::function<double()>;

    explicit TimeLimiter(std::int64_t maxMilliseconds, Clock clock = {});

    std::int64_t MaxMilliseconds = 0;
    float LastTime = 0.0f;
    plat::async::CancellationSource TokenSource;
    std::int32_t WaitTimeSpan = 0;

    // Fails with a cancellation once TokenSource is cancelled. A cancellation during the wait
    // ends it quietly and leaves LastTime; any other failure is logged and counts as done.
    plat::async::Task<> WaitTask();
    // The wait grows with how far the build position runs ahead of the front.
    void AdjustWait(const LevelGenerator& generator, float frontZ);
    // Cancels every pending wait and gives the limiter a fresh source.
    void ReplaceTokenSource();
    double Now() const;

private:
    plat::async::Task<> Wait(plat::async::CancellationToken token);

    Clock _clock;
};

}  // namespace zarn::runner
