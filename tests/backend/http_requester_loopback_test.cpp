#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "backend/model/http/http_requester.hpp"
#include "backend/model/http/network_exception.hpp"
#include "core/log/logs.hpp"
#include "platform/async/runtime.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/testing/loopback/loopback_http_server.hpp"
#include "platform/testing/loopback/test_certificate.hpp"
#include "support/temp_folder.hpp"

namespace zarn::http {
namespace {

using namespace std::chrono_literals;
using plat::async::Task;
using plat::net::HttpRequest;
using plat::net::HttpResponse;
using plat::testing::LoopbackHttpServer;
using plat::testing::LoopbackReply;

// The requester over libcurl against servers on this machine, in real time.
class HttpRequesterLoopbackTest : public ::testing::Test {
protected:
    plat::RealClock clock;
    plat::async::Runtime runtime{clock};
    zarn::testing::TempFolder folder;

    // A short limit where the test waits for it, a generous one where it must not fire on a
    // loaded machine.
    HttpRequester Requester(plat::net::CurlHttpClientSettings settings = {}, plat::Duration timeout = 5s) {
        auto config = HttpRequester::Configuration::Default();
        config->Timeout = timeout;
        return HttpRequester(common::Logs::HTTP(), std::make_shared<plat::net::CurlHttpClient>(std::move(settings)),
                             config);
    }

    // Runs frames until the task ends; false after the limit.
    template <class T>
    bool Finish(const Task<T>& task, std::chrono::milliseconds limit = 10s) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!task.is_done() && std::chrono::steady_clock::now() < until) {
            runtime.run_frame();
            std::this_thread::sleep_for(1ms);
        }
        return task.is_done();
    }

    std::string FailureOf(HttpRequester& requester, const std::string& uri) {
        Task<HttpResponse> sent = requester.Request(HttpRequest("GET", uri), {});
        EXPECT_TRUE(Finish(sent)) << uri;
        return plat::type_name_of(sent.exception());
    }
};

TEST_F(HttpRequesterLoopbackTest, ASilentServerTimesOutAndAClosedPortIsOffline) {
    LoopbackHttpServer server;
    server.route("GET", "/silent", LoopbackReply::silent());
    HttpRequester requester = Requester({}, 200ms);
    Task<HttpResponse> silent = requester.Request(HttpRequest("GET", server.url("/silent")), {});
    ASSERT_TRUE(Finish(silent));
    EXPECT_EQ(plat::type_name_of(silent.exception()), "zarn::http::TimeoutException");
    EXPECT_EQ(plat::message_of(silent.exception()), "Failed: GET " + server.url("/silent"));

    const std::string closed = server.url("/ping");
    server.stop();
    Task<HttpResponse> offline = requester.Request(HttpRequest("GET", closed), {});
    ASSERT_TRUE(Finish(offline));
    EXPECT_EQ(plat::type_name_of(offline.exception()), "zarn::http::OfflineException");
    EXPECT_NE(plat::message_of(offline.exception()).find("status: ConnectFailure"), std::string::npos)
        << plat::message_of(offline.exception());
}

TEST_F(HttpRequesterLoopbackTest, ABodyCutShortOrOverTheCapFailsAndErrorStatusesAreResponses) {
    LoopbackHttpServer server;
    const std::string body(1000, 'x');
    server.route("GET", "/short", LoopbackReply::partial_body(body, 100));
    server.route("GET", "/big", LoopbackReply::ok(body));
    server.route("GET", "/missing", LoopbackReply::with_status(404, "no"));
    server.route("GET", "/broken", LoopbackReply::with_status(500));
    plat::net::CurlHttpClientSettings capped;
    capped.max_body_bytes = 500;
    HttpRequester requester = Requester(capped);

    EXPECT_EQ(FailureOf(requester, server.url("/short")), "zarn::http::NetworkException");
    EXPECT_EQ(FailureOf(requester, server.url("/big")), "zarn::http::NetworkException");
    for (const auto& [path, status] : {std::pair{"/missing", 404}, std::pair{"/broken", 500}}) {
        Task<HttpResponse> sent = requester.Request(HttpRequest("GET", server.url(path)), {});
        ASSERT_TRUE(Finish(sent));
        EXPECT_EQ(sent.result().status, status) << path;
    }
}

TEST_F(HttpRequesterLoopbackTest, HttpsTrustsOnlyTheCertificateItWasGiven) {
    const plat::testing::TestCertificate presented(folder.path(), "server");
    const plat::testing::TestCertificate other(folder.path(), "other");
    LoopbackHttpServer server(presented);
    server.route("GET", "/hello", LoopbackReply::ok("hi"));

    plat::net::CurlHttpClientSettings trusting;
    trusting.ca_file = presented.certificate_file();
    HttpRequester trusted = Requester(trusting);
    Task<HttpResponse> hello = trusted.Request(HttpRequest("GET", server.url("/hello")), {});
    ASSERT_TRUE(Finish(hello));
    EXPECT_EQ(hello.result().body, "hi");
    EXPECT_EQ(server.count("/hello"), 1u);

    plat::net::CurlHttpClientSettings wrong;
    wrong.ca_file = other.certificate_file();
    HttpRequester untrusting = Requester(wrong);
    EXPECT_EQ(FailureOf(untrusting, server.url("/hello")), "zarn::http::NetworkException");
    EXPECT_EQ(server.count("/hello"), 1u) << "the handler never ran for the unverified client";
}

}  // namespace
}  // namespace zarn::http
