#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/auth/i_auth_backend.hpp"
#include "backend/auth/i_auth_storage.hpp"
#include "backend/model/auth/i_auth_clock.hpp"
#include "platform/async/runtime.hpp"
#include "platform/async/task.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::testing {

// A clock the test sets; safe to read from any thread.
class FakeAuthClock final : public auth::meta::IAuthClock {
public:
    explicit FakeAuthClock(plat::DateTime now = plat::DateTime::from_parts(2026, 3, 1, 12)) : _ticks(now.ticks()) {}
    plat::DateTime NowUTC() const override { return plat::DateTime::from_ticks(_ticks.load()); }
    void Set(plat::DateTime now) { _ticks = now.ticks(); }
    void Advance(std::chrono::seconds s) { _ticks += s.count() * plat::DateTime::kTicksPerSecond; }

private:
    std::atomic<std::int64_t> _ticks;
};

// An account service in memory: each answer issues new tokens (rotation) for one user, expiring
// Ttl after the clock's time. Counts its calls and the threads they came on. A set Failure fails
// the calls; Hold keeps them pending in Pending until the test completes them.
class FakeAuthBackend final : public auth::meta::IAuthBackend {
public:
    explicit FakeAuthBackend(std::shared_ptr<FakeAuthClock> clock) : _clock(std::move(clock)) {}

    plat::async::Task<auth::meta::AuthBackendIdentity> Register(plat::async::CancellationToken) override {
        ++Registers;
        return Answer();
    }
    plat::async::Task<auth::meta::AuthBackendIdentity> Refresh(auth::meta::AuthRefreshToken refreshToken,
                                                               plat::async::CancellationToken) override {
        ++Refreshes;
        Received.push_back(refreshToken.Token.value_or(""));
        return Answer();
    }

    // The next identity it would answer.
    auth::meta::AuthBackendIdentity Issue() {
        ++_issued;
        const std::string n = std::to_string(_issued);
        auth::meta::AuthRefreshToken refresh{"refresh-" + n + "-c0ffee7e57"};
        auth::meta::AuthIdentityToken identity{
            "identity-" + n + "-0ddba11fab", _clock->NowUTC().add_ticks(Ttl.count() * plat::DateTime::kTicksPerSecond)};
        Secrets.push_back(*refresh.Token);
        Secrets.push_back(*identity.Token);
        return {auth::meta::AuthUser{"user-1", std::nullopt, std::nullopt, std::vector<auth::meta::AuthUserLink>{}},
                refresh, identity};
    }

    std::exception_ptr Failure;
    bool Hold = false;
    std::chrono::seconds Ttl{3600};
    std::vector<plat::async::TaskCompletionSource<auth::meta::AuthBackendIdentity>> Pending;
    int Registers = 0, Refreshes = 0;
    std::vector<std::string> Received, Secrets;
    std::vector<std::thread::id> Threads;

private:
    plat::async::Task<auth::meta::AuthBackendIdentity> Answer() {
        Threads.push_back(std::this_thread::get_id());
        if (Failure) return plat::async::from_exception<auth::meta::AuthBackendIdentity>(Failure);
        if (!Hold) return plat::async::from_result(Issue());
        Pending.emplace_back();
        return Pending.back().task();
    }

    std::shared_ptr<FakeAuthClock> _clock;
    int _issued = 0;
};

// An identity storage in memory that counts its calls; a store fails with the failure given.
class MemoryAuthStorage final : public auth::meta::IAuthStorage {
public:
    explicit MemoryAuthStorage(auth::meta::AuthStoredIdentity stored = auth::meta::AuthStoredIdentity::Invalid)
        : Stored(std::move(stored)) {}

    plat::async::Task<auth::meta::AuthStoredIdentity> FetchIdentity(plat::async::CancellationToken) override {
        ++Fetches;
        return plat::async::from_result(Stored);
    }
    plat::async::Task<> StoreIdentity(auth::meta::AuthStoredIdentity identity,
                                      plat::async::CancellationToken) override {
        ++Stores;
        if (StoreFailure) return plat::async::from_exception(StoreFailure);
        Stored = std::move(identity);
        return plat::async::completed();
    }
    plat::async::Task<> Clear(plat::async::CancellationToken) override {
        ++Clears;
        Stored = auth::meta::AuthStoredIdentity::Invalid;
        return plat::async::completed();
    }

    auth::meta::AuthStoredIdentity Stored;
    std::exception_ptr StoreFailure;
    int Fetches = 0, Stores = 0, Clears = 0;
};

// Runs frames until the task has ended; false after the limit (real time, for real servers).
template <class T>
bool RunUntilDone(plat::async::Runtime& runtime, const plat::async::Task<T>& task,
                  std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!task.is_done() && std::chrono::steady_clock::now() < until) {
        runtime.run_frame();
        if (!task.is_done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task.is_done();
}

// No captured line holds any of the secrets (tokens, request bodies).
inline void ExpectNoSecretIn(const plat::testing::LogCapture& log, const std::vector<std::string>& secrets) {
    for (const plat::ConsoleLine& line : log.lines())
        for (const std::string& secret : secrets) {
            if (!secret.empty()) {
                EXPECT_EQ(line.text.find(secret), std::string::npos) << "a log line holds a secret: " << line.text;
            }
        }
}

}  // namespace zarn::testing
