/*
 * Checks FakeHttpClient, which answers from routes and scripts without a network, on a runtime
 * whose clock the test moves by hand. Replies without latency are complete when send returns, so
 * their results are read at once; delayed ones need the clock advanced and a frame run. The tests
 * also hold the fake to the real client's behaviour in failure kinds, cancellation and refused
 * arguments.
 */
#include "platform/net/fake_http_client.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/async.hpp"
#include "support.hpp"

namespace plat::net {
namespace {

using namespace std::chrono_literals;
using testing::failure_kind;

// A runtime over a manual clock: latencies pass only as the test advances it.
class FakeHttpClientTest : public ::testing::Test {
protected:
    // The clock moves before the frame runs, so that the frame finds the delays that have come
    // due.
    void advance(Duration d) {
        clock.advance(d);
        runtime.run_frame();
    }

    // runtime is built from clock, so clock has to be declared before it. Members are destroyed in
    // reverse, which takes client down first.
    ManualClock clock;
    async::Runtime runtime{clock};
    FakeHttpClient client;
};

TEST_F(FakeHttpClientTest, RoutesByMethodAndUriAndLogsEveryRequest) {
    client.route("GET", "https://h/a", FakeReply::respond(200, "a", {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}}));
    client.route("POST", "https://h/a", FakeReply::respond(201));
    HttpRequest post("POST", "https://h/a");
    post.content = HttpContent{"{}", "application/json", "utf-8"};

    const HttpResponse got = client.send(HttpRequest("GET", "https://h/a")).result();
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.reason, "OK");
    EXPECT_EQ(got.body, "a");
    EXPECT_EQ(got.headers.get("date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(client.send(post).result().reason, "Created");
    const HttpResponse unrouted = client.send(HttpRequest("GET", "https://h/a?x=1")).result();
    EXPECT_EQ(unrouted.status, 404) << "the URI matches exactly, query included";
    EXPECT_EQ(unrouted.reason, "Not Found");

    const std::vector<HttpRequest> log = client.requests();
    // The unrouted GET is logged too. Entry 1 is the POST, whose content was kept with it.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].content->body, "{}");
    EXPECT_EQ(client.count("GET", "https://h/a"), 1u);
    EXPECT_EQ(client.count("POST", "https://h/a"), 1u);
    client.clear_requests();
    EXPECT_EQ(client.request_count(), 0u);
}

TEST_F(FakeHttpClientTest, AScriptAnswersEachCallInTurnAndRaisesFailuresAsTheRealClientDoes) {
    // transport_failure arrives wrapped in an HttpRequestError, while failure raises the given
    // exception as it is. That is why the second call shows a bare TransportError.
    client.script("GET", "https://h/s",
                  {FakeReply::transport_failure(TransportStatus::NameNotResolved, "no such host"),
                   FakeReply::failure(std::make_exception_ptr(TransportError(TransportStatus::Timeout, "slow"))),
                   FakeReply::failure(std::make_exception_ptr(InvalidOperationException("odd"))),
                   FakeReply::respond(500), FakeReply::respond(200)});
    // Six answers are expected from five replies: once the script has run out its last reply
    // repeats, so the sixth call gives 200 again.
    const std::vector<std::string> expected = {"plat::net::HttpRequestError(NameNotResolved)",
                                               "plat::net::TransportError",
                                               "plat::InvalidOperationException",
                                               "500",
                                               "200",
                                               "200"};
    for (const std::string& want : expected) {
        async::Task<HttpResponse> t = client.send(HttpRequest("GET", "https://h/s"));
        ASSERT_TRUE(t.is_done());
        // Puts both outcomes into one text, the status number after a success and the failure kind
        // otherwise, so one list can hold them all.
        EXPECT_EQ(t.is_succeeded() ? std::to_string(t.result().status) : failure_kind(t.exception()), want);
    }
    const auto wrapped = client.send(HttpRequest("GET", "https://h/none"));
    client.script("GET", "https://h/n", {FakeReply::transport_failure(TransportStatus::ConnectFailure, "refused")});
    EXPECT_EQ(testing::transport_message(client.send(HttpRequest("GET", "https://h/n")).exception()), "refused");
    EXPECT_EQ(wrapped.result().status, 404);
}

TEST_F(FakeHttpClientTest, LatencyPassesInVirtualTimeAndTheTokenCutsItShort) {
    client.set_latency(100ms);
    client.route("GET", "https://h/slow", FakeReply::respond(200).after(2s));
    client.route("GET", "https://h/silent", FakeReply::silence());

    // Counted from these sends, quick is due at 100 ms and slow at 2 s. The advances add up to 99
    // ms, 100 ms, 1.1 s and 2 s, so slow is still open at the third and done exactly at the
    // fourth.
    async::Task<HttpResponse> quick = client.send(HttpRequest("GET", "https://h/quick"));
    async::Task<HttpResponse> slow = client.send(HttpRequest("GET", "https://h/slow"));
    async::CancellationSource cut;
    async::Task<HttpResponse> silent = client.send(HttpRequest("GET", "https://h/silent"), cut.token());
    EXPECT_EQ(client.in_flight(), 3);
    advance(99ms);
    EXPECT_FALSE(quick.is_done());
    advance(1ms);
    EXPECT_EQ(quick.result().status, 404) << "the default latency applies to the fallback too";
    advance(1s);
    EXPECT_FALSE(slow.is_done()) << "a reply's own latency replaces the default";
    advance(900ms);
    EXPECT_EQ(slow.result().status, 200);
    advance(1h);
    EXPECT_FALSE(silent.is_done()) << "silence ends only by the token";
    cut.cancel();
    // No frame runs between the cancel and this check: the task has to end within cancel() itself.
    EXPECT_TRUE(silent.is_canceled());
    EXPECT_EQ(client.in_flight(), 0);
    // The peak stays at 3 after in_flight has gone back to 0.
    EXPECT_EQ(client.max_in_flight(), 3);

    async::CancellationSource during;
    async::Task<HttpResponse> canceled = client.send(HttpRequest("GET", "https://h/slow"), during.token());
    advance(1s);
    during.cancel();
    EXPECT_TRUE(canceled.is_canceled()) << "a cancel during the latency ends it at once";
}

TEST_F(FakeHttpClientTest, RefusesWhatTheRealClientRefusesButLogsIt) {
    client.route("GET", "https://h/a", FakeReply::respond(200));
    async::CancellationSource canceled;
    canceled.cancel();
    EXPECT_TRUE(client.send(HttpRequest("GET", "https://h/a"), canceled.token()).is_canceled());
    // The URI has no scheme, which the real client refuses with the same exception type.
    EXPECT_EQ(failure_kind(client.send(HttpRequest("GET", "h/a")).exception()), "plat::ArgumentException");
    // Both refused sends are in the log, so a test can see that an attempt was made.
    EXPECT_EQ(client.request_count(), 2u);
}

}  // namespace
}  // namespace plat::net
