#pragma once

#include <mutex>
#include <optional>

#include "platform/base/time.hpp"

namespace zarn::network::connection {

// The server's clock: the last Date a server sent, advanced by a stopwatch since. Thread-safe.
class ServerTimeHelper {
public:
    // The clock must outlive the helper.
    explicit ServerTimeHelper(const plat::Clock& clock) : _stopwatch(clock) {}

    // No value changes nothing; a value sets the server time and restarts the stopwatch.
    void UpdateServerTime(std::optional<plat::DateTime> serverTime);
    // The minimum date-time until the first update.
    plat::DateTime ServerTime() const;
    bool HasFetchedServerTime() const;
    // Freezes the server time.
    void OnShutdown();

private:
    mutable std::mutex _mutex;
    plat::DateTime _onlineServerTime;
    plat::Stopwatch _stopwatch;
};

}  // namespace zarn::network::connection
