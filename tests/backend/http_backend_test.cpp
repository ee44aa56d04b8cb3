/*
 * Drives HttpBackend through a real HTTPS client against a loopback account service, and checks
 * the tokens, user and expiry it returns as well as how statuses and bad bodies turn into
 * exceptions. Two clocks are in play: the runtime and its timeouts follow real time, while token
 * expiry is computed from a fake clock and can be compared exactly. Each fixture test sets the
 * service's next answer, starts a call and pumps the runtime until its task is done. The builder
 * and NullBackend are tested at the end without a fixture.
 */
#include "backend/auth/http_backend.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "auth_test_support.hpp"
#include "backend/auth/http_backend_builder.hpp"
#include "backend/auth/null_backend.hpp"
#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/http/http_requester.hpp"
#include "core/log/logs.hpp"
#include "loopback_account_service.hpp"
#include "platform/async/runtime.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/testing/loopback/test_certificate.hpp"
#include "support/temp_folder.hpp"

namespace zarn::auth::meta {
namespace {

using namespace std::chrono_literals;
using plat::async::Task;
using plat::testing::LoopbackReply;
using zarn::testing::LoopbackAccountService;

// The backend against the loopback account service over HTTPS, in real time.
class HttpBackendTest : public ::testing::Test {
protected:
    // Runs after every test of the fixture, while its members still exist, so each test also
    // proves that none of the service's secrets reached the captured log.
    void TearDown() override { zarn::testing::ExpectNoSecretIn(log, service.Secrets()); }

    // Builds a new client on each call, so a test can choose its own timeout. The client is
    // pointed at the test certificate's file, which lets it verify the loopback service during the
    // TLS handshake.
    std::shared_ptr<http::HttpRequester> Requester(plat::Duration timeout = 10s) {
        plat::net::CurlHttpClientSettings settings;
        settings.ca_file = certificate.certificate_file();
        auto config = http::HttpRequester::Configuration::Default();
        config->Timeout = timeout;
        return std::make_shared<http::HttpRequester>(
            common::Logs::HTTP(), std::make_shared<plat::net::CurlHttpClient>(std::move(settings)), config);
    }
    // The backend gets the fake clock, not the real one that drives the runtime, so a slow request
    // does not shift the expected expiry times.
    HttpBackend Backend(const std::string& endpoint, plat::Duration timeout = 10s) {
        return HttpBackend(clock, Requester(timeout), endpoint, "v1.0");
    }

    // Use this for calls that should succeed: it pumps the runtime until the task ends, and taking
    // the result of a failed task throws, which fails the test.
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(zarn::testing::RunUntilDone(runtime, task));
        return task.result();
    }
    // Hands the failure over as a pointer instead of throwing it. The pointer is null when the
    // task succeeded, which the rows that expect success rely on.
    template <class T>
    std::exception_ptr FailureOf(Task<T> task) {
        EXPECT_TRUE(zarn::testing::RunUntilDone(runtime, task));
        return task.exception();
    }

    // The order of these members matters: each is built after those it depends on and destroyed
    // before them. The runtime needs realClock, the certificate needs the folder's path, and the
    // service needs the certificate. The log comes first, so it captures from the start and
    // outlives the rest.
    plat::testing::LogCapture log;
    plat::RealClock realClock;
    plat::async::Runtime runtime{realClock};
    zarn::testing::TempFolder folder;
    plat::testing::TestCertificate certificate{folder.path()};
    LoopbackAccountService service{certificate};
    std::shared_ptr<zarn::testing::FakeAuthClock> clock = std::make_shared<zarn::testing::FakeAuthClock>();
};

TEST_F(HttpBackendTest, RegistersAndRefreshesFromTheEndpointsRootWithRotatingTokens) {
    // The endpoint carries a path on purpose. The request paths start at the root, so that path
    // must be dropped and not put in front of them.
    HttpBackend backend = Backend(service.Endpoint() + "/some/base/path/");
    const auto [user, refresh, identity] = Await(backend.Register({}));
    EXPECT_EQ(user.ID, service.UserId());
    EXPECT_EQ(refresh.Token, service.LastRefreshToken());
    EXPECT_EQ(identity.Token, service.LastIdentityToken());
    // The fake clock is not moved during the test, so the lifetime of 3600 seconds is added to
    // exactly the time the backend read.
    EXPECT_EQ(identity.ExpiresAt, clock->NowUTC().add_ticks(3600 * plat::DateTime::kTicksPerSecond));

    const auto [user2, refresh2, identity2] = Await(backend.Refresh(refresh, {}));
    // The service must have received the very token that Register returned, and received it once.
    EXPECT_EQ(service.RefreshTokensReceived(), std::vector<std::string>{*refresh.Token});
    EXPECT_EQ(refresh2.Token, service.LastRefreshToken());
    EXPECT_NE(refresh2.Token, refresh.Token) << "each answer rotates the refresh token";
    EXPECT_EQ(user2, user);

    EXPECT_EQ(service.Server().count(LoopbackAccountService::kRegisterPath), 1u);
    EXPECT_EQ(service.Server().count(LoopbackAccountService::kRefreshPath), 1u);
    // The two counts above cover the expected paths only. A total of 2 shows that no further
    // request went anywhere else.
    EXPECT_EQ(service.Server().total_count(), 2u) << "nothing went below the endpoint's own path";
    const auto requests = service.Server().requests();
    ASSERT_EQ(requests.size(), 2u);
    // Index 1 is the refresh, since the registration was awaited first. The whole body is
    // compared, so fbAccessToken must be sent as an explicit null and not left out.
    EXPECT_EQ(requests[1].body, R"({"refreshToken":")" + *refresh.Token + R"(","fbAccessToken":null})");
}

TEST_F(HttpBackendTest, FailureStatusesMapToTheirFailures) {
    HttpBackend backend = Backend(service.Endpoint());
    struct Case {
        bool refresh;
        int status;
        std::string type, message;  // empty type: success
    };
    const std::string registerUri = service.Endpoint() + LoopbackAccountService::kRegisterPath;
    const std::string refreshUri = service.Endpoint() + LoopbackAccountService::kRefreshPath;
    // The same status can mean different things for the two calls. For a refresh, 400 means a bad
    // token and 404 an unknown user, each with its own exception. For a registration, both become
    // the general InvalidResponseException, whose message names the method, the address and the
    // reason.
    const Case cases[] = {
        {true, 200, "", ""},
        {true, 400, "zarn::auth::meta::InvalidRefreshTokenException", "Invalid refresh token: Bad Request"},
        {true, 401, "zarn::auth::meta::InvalidResponseException",
         "Failed POST " + refreshUri + ", reason: Unauthorized"},
        {true, 404, "zarn::auth::meta::InvalidUserException", "User not found: Not Found"},
        {true, 500, "zarn::auth::meta::InvalidResponseException",
         "Failed POST " + refreshUri + ", reason: Internal Server Error"},
        {false, 200, "", ""},
        {false, 400, "zarn::auth::meta::InvalidResponseException",
         "Failed POST " + registerUri + ", reason: Bad Request"},
        {false, 404, "zarn::auth::meta::InvalidResponseException",
         "Failed POST " + registerUri + ", reason: Not Found"},
        {false, 500, "zarn::auth::meta::InvalidResponseException",
         "Failed POST " + registerUri + ", reason: Internal Server Error"},
    };
    for (const Case& c : cases) {
        // An empty optional goes back to the service's own successful answer, which also clears
        // the error reply left by the row before. The success rows need this, as (false, 200)
        // follows a row with status 500.
        service.AnswerWith(c.status == 200 ? std::nullopt
                                           : std::optional(LoopbackReply::with_status(c.status, R"({"error":1})")));
        const std::exception_ptr failure =
            FailureOf(c.refresh ? backend.Refresh(AuthRefreshToken{"r-1"}, {}) : backend.Register({}));
        const std::string what = (c.refresh ? "refresh " : "register ") + std::to_string(c.status);
        if (c.type.empty()) {
            // On success the pointer is null. The message is only of use when the check fails, to
            // show what was thrown.
            EXPECT_FALSE(failure) << what << ": " << plat::message_of(failure);
            continue;
        }
        EXPECT_EQ(plat::type_name_of(failure), c.type) << what;
        EXPECT_EQ(plat::message_of(failure), c.message) << what;
    }
}

TEST_F(HttpBackendTest, AnswerBodiesGiveTheTripleOrTheFirstMissingPart) {
    HttpBackend backend = Backend(service.Endpoint());
    const plat::DateTime now = clock->NowUTC();
    using Check = std::function<void(const AuthBackendIdentity&)>;
    struct Case {
        const char* name;
        std::string body;
        std::string failure;  // the type and message; empty: success, looked at by check
        Check check;
    };
    // Makes a check that holds the expected time by value, so it stays valid after this call has
    // returned.
    auto expiresAt = [](plat::DateTime at) {
        return [at](const AuthBackendIdentity& got) { EXPECT_EQ(std::get<AuthIdentityToken>(got).ExpiresAt, at); };
    };
    // The parts are checked in a fixed order: user, refresh token, identity token. A body with
    // only a user therefore reports the refresh token, although the identity token is missing too.
    // The lifetime is applied as sent: a missing one counts as 0 and gives now, and -5 gives a
    // time five seconds in the past, not one clamped to now.
    const Case cases[] = {
        {"no links", R"({"idToken":"i","idTokenTtl":60,"refreshToken":"r","user":{"id":"u"}})", "",
         [](const AuthBackendIdentity& got) {
             const AuthUser& user = std::get<AuthUser>(got);
             ASSERT_TRUE(user.Links.has_value()) << "an empty list, never none";
             EXPECT_TRUE(user.Links->empty());
         }},
        {"links",
         R"({"idToken":"i","refreshToken":"r","user":{"id":"u","name":"Ann","links":[{"type":"Play","id":"p"},)"
         R"(null,{"type":null,"id":"q"}]}})",
         "",
         [](const AuthBackendIdentity& got) {
             const AuthUser& user = std::get<AuthUser>(got);
             EXPECT_EQ(user.Name, "Ann");
             // Three entries come in and two remain. The null entry is dropped, but the one with a
             // null type is kept, and its provider becomes "invalid".
             ASSERT_EQ(user.Links->size(), 2u) << "the null entry is skipped";
             EXPECT_EQ(user.Links->at(0), (AuthUserLink{AuthProvider::Play, "p"}));
             EXPECT_EQ(user.Links->at(1).Provider.ID(), "invalid");
         }},
        {"TTL 3600", R"({"idToken":"i","idTokenTtl":3600,"refreshToken":"r","user":{"id":"u"}})", "",
         expiresAt(now.add_ticks(3600 * plat::DateTime::kTicksPerSecond))},
        {"no TTL", R"({"idToken":"i","refreshToken":"r","user":{"id":"u"}})", "", expiresAt(now)},
        {"negative TTL", R"({"idToken":"i","idTokenTtl":-5,"refreshToken":"r","user":{"id":"u"}})", "",
         expiresAt(now.add_ticks(-5 * plat::DateTime::kTicksPerSecond))},
        {"empty id",
         R"({"idToken":"i","refreshToken":"r","user":{"id":""}})",
         "zarn::auth::meta::InvalidResponseException: Invalid user in backend response",
         {}},
        {"user null",
         R"({"idToken":"i","refreshToken":"r","user":null})",
         "zarn::auth::meta::InvalidResponseException: No user in backend response",
         {}},
        {"no user",
         R"({"idToken":"i","refreshToken":"r"})",
         "zarn::auth::meta::InvalidResponseException: No user in backend response",
         {}},
        {"body null", "null", "zarn::auth::meta::InvalidResponseException: No user in backend response", {}},
        {"no refresh token, no identity token",
         R"({"user":{"id":"u"}})",
         "zarn::auth::meta::InvalidResponseException: Invalid refresh token in response",
         {}},
        {"empty refresh token",
         R"({"idToken":"i","refreshToken":"","user":{"id":"u"}})",
         "zarn::auth::meta::InvalidResponseException: Invalid refresh token in response",
         {}},
        {"no identity token",
         R"({"refreshToken":"r","idTokenTtl":5,"user":{"id":"u"}})",
         "zarn::auth::meta::InvalidResponseException: Invalid identity token in response",
         {}},
        {"malformed", R"({"idToken":"i",)", "zarn::auth::meta::ParseException", {}},
        {"TTL of the wrong kind",
         R"({"idToken":"i","idTokenTtl":"long","refreshToken":"r","user":{"id":"u"}})",
         "zarn::auth::meta::ParseException",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.AnswerWith(LoopbackReply::ok(c.body, "application/json"));
        Task<AuthBackendIdentity> refreshed = backend.Refresh(AuthRefreshToken{"r-1"}, {});
        ASSERT_TRUE(zarn::testing::RunUntilDone(runtime, refreshed));
        if (c.failure.empty()) {
            ASSERT_TRUE(refreshed.is_succeeded()) << plat::message_of(refreshed.exception());
            // Only rows with an empty failure get here, and each of them supplies a check. The
            // failing rows hold an empty function, and calling that would throw.
            c.check(refreshed.result());
            continue;
        }
        const std::exception_ptr failure = refreshed.exception();
        const std::string got = plat::type_name_of(failure) + ": " + plat::message_of(failure);
        // Compares only as many characters as the row gives. The ParseException rows name just the
        // type, so the parser's wording may change without breaking them, while the other rows pin
        // the message as well.
        EXPECT_EQ(got.substr(0, c.failure.size()), c.failure);
    }
}

TEST_F(HttpBackendTest, TheRequestersFailuresPassUnchanged) {
    // The service accepts the request but stays silent, so the short limit decides how long this
    // test takes. The default would make it wait 10 seconds.
    HttpBackend backend = Backend(service.Endpoint(), 300ms);
    service.AnswerWith(LoopbackReply::silent());
    EXPECT_EQ(plat::type_name_of(FailureOf(backend.Register({}))), "zarn::http::TimeoutException");
    // The address is taken while the service is still running, because the second backend has to
    // call the same port after the stop, when nothing answers there.
    const std::string endpoint = service.Endpoint();
    service.Server().stop();
    HttpBackend closed = Backend(endpoint);
    EXPECT_EQ(plat::type_name_of(FailureOf(closed.Refresh(AuthRefreshToken{"r-1"}, {}))),
              "zarn::http::OfflineException");
}

TEST(HttpBackendBuilder, FailsWithoutEndpointBeforeVersion) {
    struct Case {
        const char* endpoint;
        const char* version;
        const char* param;  // null: builds
        const char* message;
    };
    // With both values empty the endpoint is the one reported, so it has to be checked first. The
    // version row needs a valid endpoint to get past that check.
    const Case cases[] = {
        {"", "", "Endpoint", "Invalid endpoint uri in HttpBackendBuilder, please specify a valid URI"},
        {"", "v1.0", "Endpoint", "Invalid endpoint uri in HttpBackendBuilder, please specify a valid URI"},
        {"https://127.0.0.1:9", "", "Version",
         "Invalid endpoint uri in HttpBackendBuilder, please specify a valid version"},
        {"https://127.0.0.1:9", "v1.0", nullptr, nullptr},
    };
    auto clock = std::make_shared<zarn::testing::FakeAuthClock>();
    for (const Case& c : cases) {
        HttpBackendBuilder builder(c.endpoint, c.version);
        if (!c.param) {
            // Build returns a pointer to a more general type, so the cast confirms which backend
            // was really made.
            EXPECT_NE(dynamic_cast<HttpBackend*>(builder.Build(common::Log::Null(), clock).get()), nullptr);
            continue;
        }
        try {
            (void)builder.Build(common::Log::Null(), clock);
            // Reached only if Build returned normally. Without it, a builder that accepts bad
            // input would pass the test unnoticed.
            ADD_FAILURE() << "built without " << c.param;
        } catch (const plat::ArgumentException& e) {
            EXPECT_EQ(e.param_name(), c.param);
            // The exception adds the parameter's name to its text, so the version row expects its
            // message followed by " (Parameter 'Version')".
            EXPECT_EQ(e.message(), std::string(c.message) + " (Parameter '" + c.param + "')");
        }
    }
}

// Both calls must throw directly and not return a failed task. There is no runtime here and the
// returned value is dropped, so a failure held in a task would end at ADD_FAILURE.
TEST(NullBackend, RefusesBothCallsAtTheCall) {
    NullBackend backend;
    try {
        (void)backend.Register({});
        ADD_FAILURE() << "Register did not fail";
    } catch (const plat::NotImplementedException& e) {
        EXPECT_EQ(e.message(), "NullBackend does not provide Register");
    }
    try {
        (void)backend.Refresh(AuthRefreshToken{"r"}, {});
        ADD_FAILURE() << "Refresh did not fail";
    } catch (const plat::NotImplementedException& e) {
        EXPECT_EQ(e.message(), "NullBackend does not provide Refresh");
    }
}

}  // namespace
}  // namespace zarn::auth::meta
