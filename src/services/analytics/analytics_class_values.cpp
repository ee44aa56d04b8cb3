/*
 * Keeps the process-wide clock, startup time and field suppliers from which events are built. An
 * event's time is the startup time plus the unwrapped counter, and Reset derives the first from
 * the second, so the sum starts at the clock's UTC now. One mutex guards the fields.
 */
#include "services/analytics/analytics_class_values.hpp"

#include <chrono>

namespace zarn::analytics {

namespace {

constexpr std::int64_t kCounterPeriod = std::int64_t{1} << 32;

}  // namespace

AnalyticsClassValues& AnalyticsClassValues::Instance() {
    static AnalyticsClassValues values;
    return values;
}

void AnalyticsClassValues::Reset(const plat::Clock* clock) {
    {
        // The lock ends with this block because the calls below take the same non-recursive mutex.
        std::lock_guard lock(_mutex);
        _clock = clock ? clock : &_realClock;
        // Below zero, so a first reading of 0 does not count as a wrap.
        _lastReading = -1;
        _offset = 0;
        _core = nullptr;
        _common = nullptr;
        _device = nullptr;
    }
    const std::int64_t ticks = MsTicksSinceDeviceStartup();
    SetDeviceStartupTime(Clock().utc_now() - std::chrono::milliseconds(ticks));
}

std::int64_t AnalyticsClassValues::MsTicksSinceDeviceStartup() {
    std::lock_guard lock(_mutex);
    const std::int64_t reading = plat::uptime_ms32(*_clock);
    // A last reading of 4294967290 followed by 5 gives 5 + 4294967296 = 4294967301, 11 ms later.
    // One comparison can add one period only, so calls must come more often than the counter
    // wraps.
    if (reading < _lastReading) _offset += kCounterPeriod;
    _lastReading = reading;
    return reading + _offset;
}

plat::UtcTime AnalyticsClassValues::DeviceStartupTime() const {
    std::lock_guard lock(_mutex);
    return _deviceStartupTime;
}

void AnalyticsClassValues::SetDeviceStartupTime(plat::UtcTime time) {
    std::lock_guard lock(_mutex);
    _deviceStartupTime = time;
}

const plat::Clock& AnalyticsClassValues::Clock() const {
    std::lock_guard lock(_mutex);
    return *_clock;
}

void AnalyticsClassValues::SetCoreFieldsSupplier(Supplier supplier) {
    std::lock_guard lock(_mutex);
    _core = std::move(supplier);
}

void AnalyticsClassValues::SetCommonFieldsSupplier(Supplier supplier) {
    std::lock_guard lock(_mutex);
    _common = std::move(supplier);
}

void AnalyticsClassValues::SetDeviceFieldsSupplier(Supplier supplier) {
    std::lock_guard lock(_mutex);
    _device = std::move(supplier);
}

ParameterMap AnalyticsClassValues::Supply(Supplier AnalyticsClassValues::*which) const {
    Supplier supplier;
    {
        std::lock_guard lock(_mutex);
        // The copy stays callable if another thread replaces the supplier meanwhile.
        supplier = this->*which;
    }
    return supplier ? supplier() : ParameterMap{};
}

}  // namespace zarn::analytics
