/*
 * Loads the profile, hands it out as one live object and saves it back when it has changed. A save
 * notes the change count first and ends in Succeeded or Failed, which decide whether the profile
 * stays dirty and when WriteIfDirty may try again. The blocking and the task-returning forms share
 * this bookkeeping.
 */
#include "meta/model/profile/profile_service.hpp"

#include <algorithm>

#include "meta/model/profile/profile_exceptions.hpp"
#include "platform/async/runtime.hpp"

namespace zarn::tubeway2 {

ProfileService::ProfileService(common::Log logger, std::shared_ptr<IProfileStorage> storage, const plat::Clock* clock)
    : _logger(std::move(logger)),
      _storage(std::move(storage)),
      _profile(std::make_shared<tubeway2::PlayerProfile>(Profile::Empty())),
      _clock(clock) {}

plat::Duration ProfileService::Now() const {
    if (_clock) return _clock->monotonic();
    if (auto* runtime = plat::async::Runtime::try_current()) return runtime->clock().monotonic();
    static const plat::RealClock real;
    return real.monotonic();
}

plat::async::Task<> ProfileService::LoadOrInitialize(plat::async::CancellationToken token) {
    // co_await is not allowed inside a catch handler, so the error is carried out of it and the
    // storage is called below.
    std::exception_ptr corrupted;
    try {
        const Profile stored = co_await _storage->Read(token);
        _profile->Replace(stored);
        co_return;
    } catch (const ProfileNotFoundException&) {
        _profile->Replace(Profile::Empty());
        co_return;
    } catch (const ProfileCorruptedException&) {
        corrupted = std::current_exception();
    }
    _logger.Warning("Stored profile was invalid, deleting and initializing with empty profile.");
    _logger.Warning("Error was: " + plat::message_of(corrupted));
    // Must come before the next save, which could otherwise write over the unreadable document. If
    // it throws, the live profile is not replaced.
    co_await _storage->SetAsideCorrupted(token);
    _profile->Replace(Profile::Empty());
}

void ProfileService::Succeeded(std::uint64_t changeCountAtStart) {
    _logger.Info("PlayerProfile written to disk.");
    _lastWriteFailed = false;
    _retryDelay = kFirstRetryDelay;
    // A change made while the save was under way still needs saving.
    if (_profile->ChangeCount() == changeCountAtStart) _profile->SetIsDirty(false);
}

void ProfileService::Failed(const std::exception_ptr& error) {
    _logger.Error("Failed writing profile to storage");
    _logger.Exception(error);
    const plat::Duration now = Now();
    // The pauses after failures in a row are 5, 10, 20, 40 and then 60 s, as 80 is cut to the
    // limit. The first failure finds the flag unset and keeps the 5.
    if (_lastWriteFailed) _retryDelay = std::min(_retryDelay * 2, kLongestRetryDelay);
    _lastWriteFailed = true;
    // Taken now and not at the start of the save, so only a change made after the failure skips
    // the pause.
    _failedAtChange = _profile->ChangeCount();
    _retryNotBefore = now + _retryDelay;
}

void ProfileService::Write() {
    const std::uint64_t start = _profile->ChangeCount();
    try {
        _storage->Write(_profile->AsProfile());
    } catch (...) {
        Failed(std::current_exception());
        return;
    }
    Succeeded(start);
}

plat::async::Task<> ProfileService::Write(plat::async::CancellationToken token) {
    const std::uint64_t start = _profile->ChangeCount();
    std::exception_ptr failure;
    try {
        co_await _storage->Write(_profile->AsProfile(), token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Failed(failure);
    else Succeeded(start);
}

bool ProfileService::RetryDue() const {
    if (!_lastWriteFailed) return true;
    return _profile->ChangeCount() != _failedAtChange || Now() >= _retryNotBefore;
}

void ProfileService::WriteIfDirty() {
    if (_profile->IsDirty() && RetryDue()) Write();
}

plat::async::Task<> ProfileService::WriteIfDirty(plat::async::CancellationToken token) {
    if (_profile->IsDirty() && RetryDue()) return Write(token);
    return plat::async::completed();
}

void ProfileService::Reset() {
    // Storage first: if Delete throws, the live profile keeps its data.
    _storage->Delete();
    _profile->Replace(Profile::Empty());
}

plat::async::Task<> ProfileService::Reset(plat::async::CancellationToken token) {
    co_await _storage->Delete(token);
    _profile->Replace(Profile::Empty());
}

}  // namespace zarn::tubeway2
