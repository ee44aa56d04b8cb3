#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/base/time.hpp"
#include "services/model/parameter_value.hpp"

namespace zarn::analytics {

// The class-wide values behind every analytics event, in one object that tests reset: the clock
// whose up-time counter times the events, the counter's unwrapping state, DeviceStartupTime and
// the three suppliers of core, common and device fields. Safe to use from any thread.
class AnalyticsClassValues {
public:
    using Supplier = std::function<ParameterMap()>;

    static AnalyticsClassValues& Instance();

    AnalyticsClassValues() { Reset(); }

    // A fresh start over the clock (the real one when null; a given clock must outlive its use):
    // the counter's state cleared, DeviceStartupTime at the clock's UTC now minus the counter, no
    // suppliers.
    void Reset(const plat::Clock* clock = nullptr);

    // The 32-bit up-time counter read as a value that never wraps: a reading below the last one
    // continues it by 2^32. The reading and the update are one step, so two threads reading
    // around a wrap add the period once.
    std::int64_t MsTicksSinceDeviceStartup();

    plat::UtcTime DeviceStartupTime() const;
    void SetDeviceStartupTime(plat::UtcTime time);
    const plat::Clock& Clock() const;

    void SetCoreFieldsSupplier(Supplier supplier);
    void SetCommonFieldsSupplier(Supplier supplier);
    void SetDeviceFieldsSupplier(Supplier supplier);
    // What the supplier gives; an empty map without one. Suppliers run outside this object's lock.
    ParameterMap CoreFields() const { return Supply(&AnalyticsClassValues::_core); }
    ParameterMap CommonFields() const { return Supply(&AnalyticsClassValues::_common); }
    ParameterMap DeviceFields() const { return Supply(&AnalyticsClassValues::_device); }

private:
    ParameterMap Supply(Supplier AnalyticsClassValues::*which) const;

    mutable std::mutex _mutex;
    plat::RealClock _realClock;
    const plat::Clock* _clock = &_realClock;
    std::int64_t _lastReading = -1;
    std::int64_t _offset = 0;
    plat::UtcTime _deviceStartupTime{};
    Supplier _core;
    Supplier _common;
    Supplier _device;
};

}  // namespace zarn::analytics
