#include "platform/base/time.hpp"

namespace plat {

Duration RealClock::monotonic() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

UtcTime RealClock::utc_now() const { return std::chrono::system_clock::now(); }

ManualClock::ManualClock(UtcTime utc_start) : utc_start_(utc_start) {}

UtcTime ManualClock::default_utc_start() {
    using namespace std::chrono;
    return sys_days{year{2026} / January / 1};
}

Duration ManualClock::monotonic() const { return Duration(elapsed_ns_.load(std::memory_order_acquire)); }

UtcTime ManualClock::utc_now() const { return utc_start_ + std::chrono::duration_cast<UtcTime::duration>(monotonic()); }

void ManualClock::advance(Duration d) {
    if (d.count() > 0) elapsed_ns_.fetch_add(d.count(), std::memory_order_acq_rel);
}

Stopwatch Stopwatch::start_new(const Clock& clock) {
    Stopwatch s(clock);
    s.start();
    return s;
}

void Stopwatch::start() {
    if (running_) return;
    started_at_ = clock_->monotonic();
    running_ = true;
}

void Stopwatch::stop() {
    if (!running_) return;
    accumulated_ += clock_->monotonic() - started_at_;
    running_ = false;
}

void Stopwatch::reset() {
    accumulated_ = Duration{0};
    running_ = false;
}

void Stopwatch::restart() {
    reset();
    start();
}

Duration Stopwatch::elapsed() const {
    return running_ ? accumulated_ + (clock_->monotonic() - started_at_) : accumulated_;
}

double Stopwatch::elapsed_milliseconds() const { return to_milliseconds(elapsed()); }

std::uint32_t uptime_ms32(const Clock& clock) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(clock.monotonic()).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

double to_seconds(Duration d) { return std::chrono::duration<double>(d).count(); }

double to_milliseconds(Duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

Duration from_seconds(double s) { return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s)); }

}  // namespace plat
