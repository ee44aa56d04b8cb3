/*
 * Keeps a server time running between updates by adding a stopwatch's elapsed time to the last
 * received date, with one mutex guarding both.
 */
#include "backend/network/server_time_helper.hpp"

#include <chrono>
#include <cstdint>

namespace zarn::network::connection {

void ServerTimeHelper::UpdateServerTime(std::optional<plat::DateTime> serverTime) {
    if (!serverTime) return;
    std::lock_guard lock(_mutex);
    // Restarted under the same lock that sets the date, so a reader cannot add the old elapsed
    // time to the new date.
    _stopwatch.restart();
    _onlineServerTime = *serverTime;
}

plat::DateTime ServerTimeHelper::ServerTime() const {
    std::lock_guard lock(_mutex);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(_stopwatch.elapsed()).count();
    // A server that sent the last day of the calendar stays there rather than failing the read.
    const std::int64_t room =
        (plat::DateTime::kMaxTicks - _onlineServerTime.ticks()) / plat::DateTime::kTicksPerMillisecond;
    return elapsed > room ? plat::DateTime::max_value() : _onlineServerTime.add_milliseconds(elapsed);
}

bool ServerTimeHelper::HasFetchedServerTime() const {
    std::lock_guard lock(_mutex);
    // The minimum date-time doubles as the mark for "nothing received yet".
    return _onlineServerTime != plat::DateTime::min_value();
}

void ServerTimeHelper::OnShutdown() {
    std::lock_guard lock(_mutex);
    _stopwatch.stop();
}

}  // namespace zarn::network::connection
