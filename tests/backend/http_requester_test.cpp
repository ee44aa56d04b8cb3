#include "backend/model/http/http_requester.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/model/http/network_exception.hpp"
#include "core/log/logs.hpp"
#include "platform/async/runtime.hpp"
#include "platform/net/fake_http_client.hpp"
#include "platform/net/transport_error.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::http {
namespace {

using namespace std::chrono_literals;
using plat::async::CancellationSource;
using plat::async::Task;
using plat::net::FakeReply;
using plat::net::HttpRequest;
using plat::net::HttpResponse;
using plat::net::TransportError;
using plat::net::TransportStatus;

constexpr const char* kUri = "https://backend.test/v1.0/ping";

std::shared_ptr<HttpRequester::Configuration> Config(plat::Duration timeout, int concurrency = 4) {
    auto config = HttpRequester::Configuration::Default();
    config->Timeout = timeout;
    config->Concurrency = concurrency;
    return config;
}

class HttpRequesterTest : public ::testing::Test {
protected:
    plat::ManualClock clock;
    plat::async::Runtime runtime{clock};
    std::shared_ptr<plat::net::FakeHttpClient> fake = std::make_shared<plat::net::FakeHttpClient>();
    plat::testing::LogCapture logs;

    // Virtual time in frames of half a second.
    void Advance(plat::Duration d) {
        for (plat::Duration gone{0}; gone < d; gone += 500ms) {
            clock.advance(500ms);
            runtime.run_frame();
        }
    }
    void Settle() { runtime.run_frame(); }

    Task<HttpResponse> Get(HttpRequester& requester, plat::async::CancellationToken token = {}) {
        return requester.Request(HttpRequest("GET", kUri), token);
    }
};

template <class T>
std::string FailureType(const Task<T>& task) {
    return plat::type_name_of(task.exception());
}

TEST_F(HttpRequesterTest, AFifthRequestWaitsForASlotAndItsLimitStartsThen) {
    std::vector<FakeReply> replies(4, FakeReply::respond(200).after(4s));
    replies.push_back(FakeReply::silence());
    fake->script("GET", kUri, std::move(replies));
    HttpRequester requester(common::Logs::HTTP(), fake);

    std::vector<Task<HttpResponse>> first;
    for (int i = 0; i < 4; ++i) first.push_back(Get(requester));
    Task<HttpResponse> fifth = Get(requester);
    Settle();
    EXPECT_EQ(fake->request_count(), 4u) << "the fifth is not sent while four are in flight";

    Advance(4s);
    for (const auto& t : first) EXPECT_TRUE(t.is_succeeded());
    EXPECT_EQ(fake->request_count(), 5u) << "the fifth starts once a slot is free";
    Advance(4500ms);
    EXPECT_FALSE(fifth.is_done()) << "8.5 s after it was made, 4.5 s after it got its slot";
    Advance(500ms);
    ASSERT_TRUE(fifth.is_done());
    EXPECT_EQ(FailureType(fifth), "zarn::http::TimeoutException");
    EXPECT_EQ(plat::message_of(fifth.exception()), std::string("Failed: GET ") + kUri);
}

TEST_F(HttpRequesterTest, CancelingARequestThatWaitsForASlotLeavesTheSlotsAsTheyWere) {
    fake->route("GET", kUri, FakeReply::silence());
    HttpRequester requester(common::Logs::HTTP(), fake, Config(60s));
    CancellationSource inFlight;
    std::vector<Task<HttpResponse>> four;
    for (int i = 0; i < 4; ++i) four.push_back(Get(requester, inFlight.token()));
    CancellationSource waiting;
    Task<HttpResponse> fifth = Get(requester, waiting.token());
    Settle();

    waiting.cancel();
    Settle();
    ASSERT_TRUE(fifth.is_done());
    EXPECT_EQ(FailureType(fifth), "zarn::http::TimeoutException");
    EXPECT_EQ(plat::message_of(fifth.exception()), std::string("Failed: GET ") + kUri);
    EXPECT_EQ(fake->request_count(), 4u) << "the canceled request was never sent";

    CancellationSource last;
    Task<HttpResponse> sixth = Get(requester, last.token());
    Settle();
    EXPECT_EQ(fake->request_count(), 4u) << "the canceled one took no slot with it, and freed none";
    inFlight.cancel();
    Settle();
    for (const auto& t : four) EXPECT_EQ(FailureType(t), "zarn::http::TimeoutException");
    EXPECT_EQ(fake->request_count(), 5u);
    EXPECT_EQ(fake->in_flight(), 1);
    last.cancel();
    EXPECT_EQ(FailureType(sixth), "zarn::http::TimeoutException");
}

TEST_F(HttpRequesterTest, HundredsOfFailuresOfEveryKindLoseNoSlot) {
    std::vector<FakeReply> kinds = {
        FakeReply::transport_failure(TransportStatus::NameNotResolved),
        FakeReply::transport_failure(TransportStatus::ConnectFailure),
        FakeReply::transport_failure(TransportStatus::ProxyNameNotResolved),
        FakeReply::transport_failure(TransportStatus::Timeout),
        FakeReply::transport_failure(TransportStatus::Other),
        FakeReply::failure(std::make_exception_ptr(TransportError(TransportStatus::ConnectFailure, "refused"))),
        FakeReply::failure(std::make_exception_ptr(std::runtime_error("not a transport failure"))),
        FakeReply::silence(),  // ends by the time limit
    };
    HttpRequester requester(common::Logs::HTTP(), fake, Config(1s));
    std::vector<Task<HttpResponse>> failing;
    for (int i = 0; i < 100; ++i) {
        fake->route("GET", kUri, kinds[i % kinds.size()]);
        failing.push_back(Get(requester));
        Settle();
    }
    CancellationSource canceled;
    failing.push_back(Get(requester, canceled.token()));
    canceled.cancel();
    Advance(30s);
    for (const auto& t : failing) ASSERT_NE(t.exception(), nullptr);

    fake->route("GET", kUri, FakeReply::respond(200).after(500ms));
    std::vector<Task<HttpResponse>> four;
    for (int i = 0; i < 4; ++i) four.push_back(Get(requester));
    Settle();
    EXPECT_EQ(fake->in_flight(), 4) << "all four slots are there";
    Advance(500ms);
    for (const auto& t : four) EXPECT_TRUE(t.is_succeeded());
}

// A client that never ends a send, whatever its token says.
class DeafClient final : public plat::net::IHttpClient {
public:
    Task<HttpResponse> send(HttpRequest, plat::async::CancellationToken) override {
        sends.emplace_back();
        return sends.back().task();
    }
    std::vector<plat::async::TaskCompletionSource<HttpResponse>> sends;
};

TEST_F(HttpRequesterTest, TheLimitHoldsAgainstAClientSlowToHonourItsToken) {
    auto deaf = std::make_shared<DeafClient>();
    HttpRequester requester(common::Logs::HTTP(), deaf, Config(2s, 1));
    Task<HttpResponse> first = requester.Request(HttpRequest("GET", kUri), {});
    Task<HttpResponse> second = requester.Request(HttpRequest("GET", kUri), {});
    Advance(2s);
    ASSERT_TRUE(first.is_done()) << "ended by its limit";
    EXPECT_EQ(FailureType(first), "zarn::http::TimeoutException");
    EXPECT_EQ(deaf->sends.size(), 2u) << "and its slot went to the next request";
    Advance(2s);
    EXPECT_EQ(FailureType(second), "zarn::http::TimeoutException");
}

TEST_F(HttpRequesterTest, StatusCodesAreTheCallersToJudge) {
    fake->script("GET", kUri, {FakeReply::respond(404, "missing"), FakeReply::respond(500)});
    HttpRequester requester(common::Logs::HTTP(), fake);
    Task<HttpResponse> missing = Get(requester);
    Task<HttpResponse> broken = Get(requester);
    Settle();
    EXPECT_EQ(missing.result().status, 404);
    EXPECT_EQ(missing.result().body, "missing");
    EXPECT_EQ(broken.result().status, 500);
    EXPECT_EQ(logs.lines().size(), 0u);
}

TEST_F(HttpRequesterTest, ClassifiesEachFailureAndLogsOneLineWithoutHeadersOrBodies) {
    const std::string uri = "https://backend.test/v1.0/objects?key=SECRET-KEY";
    const std::string shown = "https://backend.test/v1.0/objects?key=***";
    const std::string failed = "Failed: POST " + shown;
    const std::string sendFailed = std::string(plat::net::HttpRequestError::kDefaultMessage);
    struct Case {
        const char* name;
        FakeReply reply;
        bool cancel;  // the caller cancels while it is under way
        const char* type;
        std::string message;
        const char* inner;
        plat::LogSeverity severity;
        std::string line;
    };
    const Case cases[] = {
        {"name not resolved", FakeReply::transport_failure(TransportStatus::NameNotResolved, "no such host"), false,
         "zarn::http::OfflineException", failed + ", status: NameNotResolved, message: no such host",
         "plat::net::TransportError", plat::LogSeverity::Warning, failed + ", error: " + sendFailed},
        {"connect failure", FakeReply::transport_failure(TransportStatus::ConnectFailure, "refused"), false,
         "zarn::http::OfflineException", failed + ", status: ConnectFailure, message: refused",
         "plat::net::TransportError", plat::LogSeverity::Warning, failed + ", error: " + sendFailed},
        {"proxy name", FakeReply::transport_failure(TransportStatus::ProxyNameNotResolved, "no proxy"), false,
         "zarn::http::OfflineException", failed + ", status: ProxyNameNotResolved, message: no proxy",
         "plat::net::TransportError", plat::LogSeverity::Warning, failed + ", error: " + sendFailed},
        {"transport time-out", FakeReply::transport_failure(TransportStatus::Timeout, "timed out"), false,
         "zarn::http::TimeoutException", failed, "plat::net::TransportError", plat::LogSeverity::Warning,
         failed + ", error: " + sendFailed},
        {"other transport failure", FakeReply::transport_failure(TransportStatus::Other, "reset"), false,
         "zarn::http::NetworkException", failed, "plat::net::HttpRequestError", plat::LogSeverity::Warning,
         failed + ", error: " + sendFailed},
        {"request failure without a transport failure",
         FakeReply::failure(std::make_exception_ptr(plat::net::HttpRequestError("bad framing"))), false,
         "zarn::http::NetworkException", failed, "plat::net::HttpRequestError", plat::LogSeverity::Warning,
         failed + ", error: bad framing"},
        {"direct name not resolved",
         FakeReply::failure(std::make_exception_ptr(TransportError(TransportStatus::NameNotResolved, "no host"))),
         false, "zarn::http::OfflineException", failed + ", status: NameNotResolved, message: no host",
         "plat::net::TransportError", plat::LogSeverity::Warning, failed + ", error: no host"},
        {"direct time-out",
         FakeReply::failure(std::make_exception_ptr(TransportError(TransportStatus::Timeout, "slow"))), false,
         "zarn::http::TimeoutException", failed, "plat::net::TransportError", plat::LogSeverity::Warning,
         failed + ", error: slow"},
        {"direct other", FakeReply::failure(std::make_exception_ptr(TransportError(TransportStatus::Other, "tls"))),
         false, "zarn::http::NetworkException", failed, "plat::net::TransportError", plat::LogSeverity::Warning,
         failed + ", error: tls"},
        {"caller's cancellation", FakeReply::silence(), true, "zarn::http::TimeoutException", failed,
         "plat::OperationCanceledException", plat::LogSeverity::Warning,
         failed + ", error: The operation was canceled."},
        {"time limit", FakeReply::silence(), false, "zarn::http::TimeoutException", failed,
         "plat::OperationCanceledException", plat::LogSeverity::Warning,
         failed + ", error: The operation was canceled."},
        {"unknown failure", FakeReply::failure(std::make_exception_ptr(std::logic_error("boom"))), false,
         "std::logic_error", "boom", "", plat::LogSeverity::Error, failed + ", type: std::logic_error, message: boom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        fake->route("POST", uri, c.reply);
        HttpRequester requester(common::Logs::HTTP(), fake, Config(2s));
        HttpRequest request("POST", uri);
        request.log_uri = shown;
        request.headers.add("Authorization", "Bearer SECRET-TOKEN");
        request.content = plat::net::HttpContent{R"({"password":"SECRET-BODY"})", "application/json", "utf-8"};
        CancellationSource caller;
        Task<HttpResponse> sent = requester.Request(std::move(request), caller.token());
        Settle();
        if (c.cancel) caller.cancel();
        Advance(2s);
        ASSERT_TRUE(sent.is_done());
        const std::exception_ptr failure = sent.exception();
        EXPECT_EQ(plat::type_name_of(failure), c.type);
        EXPECT_EQ(plat::message_of(failure), c.message);
        try {
            std::rethrow_exception(failure);
        } catch (const plat::Exception& e) {
            EXPECT_EQ(plat::type_name_of(e.inner()), c.inner);
        } catch (...) {
            EXPECT_STREQ(c.inner, "");
        }
        const auto lines = logs.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].tag, "http");
        EXPECT_EQ(lines[0].severity, c.severity);
        EXPECT_EQ(lines[0].text, c.line);
        for (const auto& line : lines) EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    }
}

TEST(HttpRequesterConstruction, RefusesConfigurationsThatCannotWork) {
    struct Case {
        std::shared_ptr<HttpRequester::Configuration> config;
        const char* type;
        const char* param;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "plat::ArgumentNullException", "config", "Value cannot be null."},
        {Config(0s), "plat::ArgumentOutOfRangeException", "config.Timeout", "Timeout must be positive value"},
        {Config(-1s), "plat::ArgumentOutOfRangeException", "config.Timeout", "Timeout must be positive value"},
        {Config(5s, 0), "plat::ArgumentOutOfRangeException", "config.Concurrency",
         "Concurrency must be positive value"},
        {Config(0s, 0), "plat::ArgumentOutOfRangeException", "config.Timeout", "Timeout must be positive value"},
    };
    for (const Case& c : cases) {
        try {
            HttpRequester requester(common::Log::Null(), std::make_shared<plat::net::FakeHttpClient>(), c.config);
            ADD_FAILURE() << c.param << " was accepted";
        } catch (const plat::ArgumentException& e) {
            EXPECT_EQ(plat::type_name_of(e), c.type);
            EXPECT_EQ(e.param_name(), c.param);
            EXPECT_TRUE(e.message().starts_with(c.message)) << e.message();
        }
    }
    EXPECT_NO_THROW(
        (void)HttpRequester(common::Log::Null(), std::make_shared<plat::net::FakeHttpClient>(), Config(1ms, 1)));
}

}  // namespace
}  // namespace zarn::http
