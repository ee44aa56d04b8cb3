/*
 * Supplies what the upload tests share: tokens with a chosen lifetime, a token provider that
 * counts its calls, a list of outcomes, and a runtime with an HTTP requester. A test sets the
 * tokens, starts an upload and then waits in UploadRuntime::Until, which has to keep running
 * frames for the requester's time limits to fire. The token provider and the outcome list guard
 * their state with a lock or atomics, so calls may come from other threads than the test's.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/model/auth/i_auth_identity_token_provider.hpp"
#include "backend/model/http/http_requester.hpp"
#include "core/log/logs.hpp"
#include "fake_collector.hpp"
#include "platform/async/runtime.hpp"
#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"
#include "platform/net/curl_http_client.hpp"
#include "services/analytics/event_log_support.hpp"
#include "services/analytics/process_analytics_events_response.hpp"

namespace zarn::analytics::testing {

using auth::meta::AuthIdentityToken;

// A negative span gives a token that has already expired: -1min puts ExpiresAt one minute in the
// past.
inline AuthIdentityToken TokenExpiringIn(std::chrono::seconds from_now, std::string text = "token-7f3a9c") {
    AuthIdentityToken token;
    token.Token = std::move(text);
    token.ExpiresAt = plat::DateTime::from_utc_time(std::chrono::system_clock::now() + from_now);
    return token;
}

// Hands out the tokens a test sets and counts the calls; thread-safe.
class CountingTokenProvider final : public auth::meta::IAuthIdentityTokenProvider {
public:
    std::atomic<int> Provided{0};
    std::atomic<int> Refreshed{0};

    void SetProvided(AuthIdentityToken token) {
        std::lock_guard lock(_lock);
        _provide = std::move(token);
    }
    void SetRefreshed(AuthIdentityToken token) {
        std::lock_guard lock(_lock);
        _refresh = std::move(token);
    }
    // Every call fails.
    void Fail() { _fail = true; }

    plat::async::Task<AuthIdentityToken> ProvideIdentityToken(plat::async::CancellationToken) override {
        // Counted before the outcome is known, so failed calls count too.
        ++Provided;
        return Answer(_provide);
    }
    plat::async::Task<AuthIdentityToken> RefreshIdentityToken(plat::async::CancellationToken) override {
        ++Refreshed;
        return Answer(_refresh);
    }

private:
    // Takes the member by reference and reads it only under the lock, so a concurrent setter
    // cannot change it halfway through the copy. A failure comes back as a faulted task and is not
    // thrown at the caller.
    plat::async::Task<AuthIdentityToken> Answer(const AuthIdentityToken& which) {
        if (_fail)
            return plat::async::from_exception<AuthIdentityToken>(
                std::make_exception_ptr(plat::InvalidOperationException("the account service is offline")));
        std::lock_guard lock(_lock);
        return plat::async::from_result(which);
    }

    std::mutex _lock;
    AuthIdentityToken _provide = TokenExpiringIn(std::chrono::hours(1));
    // Its text differs from the provided token's, so the bearer header shows which of the two
    // calls supplied it.
    AuthIdentityToken _refresh = TokenExpiringIn(std::chrono::hours(1), "token-refreshed");
    std::atomic<bool> _fail{false};
};

// Outcomes as the service's subscribers see them.
class Outcomes {
public:
    void Add(ProcessAnalyticsEventsResponse r) {
        std::lock_guard lock(_lock);
        _seen.push_back(r);
    }
    // Returns a copy, so the caller can walk it without the lock while more outcomes arrive.
    std::vector<ProcessAnalyticsEventsResponse> All() const {
        std::lock_guard lock(_lock);
        return _seen;
    }
    std::size_t Count() const { return All().size(); }

private:
    mutable std::mutex _lock;
    std::vector<ProcessAnalyticsEventsResponse> _seen;
};

// The real-time runtime of an upload test: the requester's time limits are its timers, so the
// test's thread runs its frames while it waits.
class UploadRuntime {
public:
    plat::RealClock clock;
    // Built from `clock`, which must therefore stay declared above it.
    plat::async::Runtime runtime{clock};

    // Runs frames until the condition holds; false after the limit.
    bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the deadline and before any frame: one that already holds
        // returns true at once, and one met by the last frame still counts.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runtime.run_frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames for a while, for what must not happen.
    void For(std::chrono::milliseconds span) {
        // The condition never holds, so this runs for the whole span and the false result is
        // expected.
        Until([] { return false; }, span);
    }

    // The 5 s default is shorter than Until's 10 s, so a request that stalls once can time out and
    // report its outcome before the wait gives up.
    static std::shared_ptr<http::HttpRequester> Requester(plat::Duration timeout = std::chrono::seconds(5)) {
        auto config = http::HttpRequester::Configuration::Default();
        config->Timeout = timeout;
        return std::make_shared<http::HttpRequester>(common::Logs::HTTP(),
                                                     std::make_shared<plat::net::CurlHttpClient>(), config);
    }
};

}  // namespace zarn::analytics::testing
