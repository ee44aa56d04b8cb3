#pragma once

#include <cstdint>
#include <memory>

#include "core/log/log.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/profile/i_profile_storage.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// Owns the live profile and moves it between memory and its storage. A failed save keeps the
// profile dirty and is tried again: at once after a new change or an explicit Write, otherwise
// by WriteIfDirty after a pause of 5 s that doubles up to 60 s.
class ProfileService {
public:
    static constexpr plat::Duration kFirstRetryDelay = std::chrono::seconds(5);
    static constexpr plat::Duration kLongestRetryDelay = std::chrono::seconds(60);

    // clock: what the retry pauses are measured on; the async runtime's clock when null.
    ProfileService(common::Log logger, std::shared_ptr<IProfileStorage> storage, const plat::Clock* clock = nullptr);

    // The same object for the service's whole life.
    const std::shared_ptr<tubeway2::PlayerProfile>& PlayerProfile() const { return _profile; }

    plat::async::Task<> LoadOrInitialize(plat::async::CancellationToken token);

    // Never fails: a failure is logged and the profile stays dirty.
    plat::async::Task<> Write(plat::async::CancellationToken token);
    void Write();
    plat::async::Task<> WriteIfDirty(plat::async::CancellationToken token);
    void WriteIfDirty();

    // Deletes the stored profile and empties the live one; nothing is written.
    void Reset();
    plat::async::Task<> Reset(plat::async::CancellationToken token);

private:
    bool RetryDue() const;
    void Succeeded(std::uint64_t changeCountAtStart);
    void Failed(const std::exception_ptr& error);
    plat::Duration Now() const;

    common::Log _logger;
    std::shared_ptr<IProfileStorage> _storage;
    std::shared_ptr<tubeway2::PlayerProfile> _profile;
    const plat::Clock* _clock;
    // After a failed save: the change count it failed at and when the next automatic try is due.
    bool _lastWriteFailed = false;
    std::uint64_t _failedAtChange = 0;
    plat::Duration _retryDelay = kFirstRetryDelay;
    plat::Duration _retryNotBefore{0};
};

}  // namespace zarn::tubeway2
