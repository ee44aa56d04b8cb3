/*
 * Paces spawning by real time. WaitTask compares the clock with LastTime and ends at once while
 * budget is left; otherwise Wait pauses if the span is long enough and restarts the budget.
 * AdjustWait sets that span from the generator's lead, so it has to run before the waits it should
 * affect.
 */
#include "level/legacy/generator/time_limiter.hpp"

#include <algorithm>
#include <chrono>
#include <exception>

#include "core/utils/truncate_to_int.hpp"
#include "level/legacy/generator/level_generation_settings.hpp"
#include "level/legacy/generator/level_generator.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::runner {

TimeLimiter::TimeLimiter(std::int64_t maxMilliseconds, Clock clock)
    : MaxMilliseconds(maxMilliseconds), _clock(std::move(clock)) {
    // The first budget runs from construction, not from the first WaitTask.
    LastTime = static_cast<float>(Now());
}

double TimeLimiter::Now() const {
    if (_clock) return _clock();
    const plat::Engine* engine = plat::Engine::try_current();
    return engine ? engine->time().realtime_since_startup : 0.0;
}

plat::async::Task<> TimeLimiter::WaitTask() {
    plat::async::CancellationToken token = TokenSource.token();
    if (token.is_cancellation_requested())
        return plat::async::from_exception(std::make_exception_ptr(plat::OperationCanceledException()));
    // Most calls find budget left: they end here without a coroutine of their own.
    if (static_cast<float>(Now()) - LastTime < static_cast<float>(MaxMilliseconds) * 0.001f)
        return plat::async::completed();
    return Wait(std::move(token));
}

plat::async::Task<> TimeLimiter::Wait(plat::async::CancellationToken token) {
    try {
        if (WaitTimeSpan > MinMillisecondsWait)
            co_await plat::async::delay(std::chrono::milliseconds(WaitTimeSpan), token);
        // Read after the delay, so the pause itself is not charged to the next budget. A span of
        // 33 or less skips the delay but still restarts the budget here.
        LastTime = static_cast<float>(Now());
    } catch (const plat::OperationCanceledException&) {
    } catch (...) {
        plat::ConsoleSink::instance().write(plat::LogSeverity::Error, "TimeLimiter",
                                            plat::message_of(std::current_exception()));
    }
}

void TimeLimiter::AdjustWait(const LevelGenerator& generator, float frontZ) {
    const float buildZ = generator.BuildPosition.z;
    const LevelGenerationSettings* settings = generator.Settings();
    const float buildDistance = settings ? settings->BuildDistance() : 0.0f;
    if (!settings || buildZ < buildDistance) {
        WaitTimeSpan = 0;
        return;
    }
    // With a build distance of 100, BuildPosition.z at 120 and the front at 40, the lead of 80
    // gives 80 * 150 / 100 = 120 ms. A lead of 20 gives 30 ms, which Wait does not pause for.
    WaitTimeSpan =
        common::TruncateToInt(std::max(0.0f, buildZ - frontZ) * static_cast<float>(MaxWaitTime) / buildDistance);
}

void TimeLimiter::ReplaceTokenSource() {
    TokenSource.cancel();
    TokenSource.dispose();
    TokenSource = plat::async::CancellationSource();
}

}  // namespace zarn::runner
