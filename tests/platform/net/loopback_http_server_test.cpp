#include "platform/testing/loopback/loopback_http_server.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/net/curl_http_client.hpp"
#include "support.hpp"

namespace plat::testing {
namespace {

using net::testing::failure_kind;
using net::testing::wait_done;
using namespace std::chrono_literals;

TEST(LoopbackHttpServer, StoppingEndsSilentAndLateAnswersWithoutAResponse) {
    LoopbackHttpServer server;
    server.route("GET", "/silent", LoopbackReply::silent());
    server.route("GET", "/late", LoopbackReply::ok("too late").late(1h));
    net::CurlHttpClient client;
    auto silent = client.send(net::HttpRequest("GET", server.url("/silent")));
    auto late = client.send(net::HttpRequest("GET", server.url("/late")));
    ASSERT_TRUE(server.wait_for_count("/silent", 1));
    ASSERT_TRUE(server.wait_for_count("/late", 1));
    server.stop();
    for (const auto* task : {&silent, &late}) {
        ASSERT_TRUE(wait_done(*task));
        EXPECT_EQ(failure_kind(task->exception()), "plat::net::HttpRequestError(Other)");
    }
    server.stop();
    EXPECT_EQ(server.total_count(), 2u);
}

TEST(LoopbackHttpServer, LogsWhatArrivedAndAnswersUnroutedRequestsWith404) {
    LoopbackHttpServer server;
    EXPECT_EQ(server.base_url(), "http://127.0.0.1:" + std::to_string(server.port()));
    net::CurlHttpClient client;
    net::HttpRequest request("DELETE", server.url("/a/b?c=d%20e"));
    request.headers.add("X-Probe", "1");
    auto task = client.send(request);
    ASSERT_TRUE(wait_done(task));
    EXPECT_EQ(task.result().status, 404);
    const auto log = server.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "DELETE");
    EXPECT_EQ(log[0].path, "/a/b");
    EXPECT_EQ(log[0].query, "c=d%20e");
    EXPECT_EQ(log[0].headers.get("x-probe"), "1");
    EXPECT_FALSE(log[0].headers.contains("REMOTE_ADDR")) << "the library's own fields are no request's";
    EXPECT_EQ(server.count("/a/b"), 1u);
}

}  // namespace
}  // namespace plat::testing
