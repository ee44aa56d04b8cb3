/*
 * Checks LoopbackHttpServer itself, with CurlHttpClient as its peer: how it stops, what it logs,
 * and whether it serves many connections at once. Handlers run on the server's side while the test
 * thread waits, so the state they share is guarded by a mutex and outlives the server.
 */
#include "platform/testing/loopback/loopback_http_server.hpp"

#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/curl_http_client.hpp"
#include "support.hpp"

namespace plat::testing {
namespace {

using net::testing::failure_kind;
using net::testing::wait_done;
using namespace std::chrono_literals;

// The TCP_NODELAY switch of each of the process's sockets whose own port is `port` and that
// have a peer: the server's ends of its connections.
std::vector<int> no_delay_of_connections_on(int port) {
    std::vector<int> found;
    // On Linux this folder has one entry for each open descriptor of the process, which lets the
    // test find the server's sockets without any access to its internals.
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return found;
    while (dirent* entry = readdir(fds)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which do not parse as numbers.
        if (end == entry->d_name || *end != 0) continue;
        sockaddr_in local{}, peer{};
        socklen_t local_size = sizeof local, peer_size = sizeof peer;
        // Descriptors that are not sockets fail getsockname, and the listening socket fails
        // getpeername because it has no peer. The client's ends drop out as well, since the
        // server's port is their remote port and not their own.
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &local_size) != 0 ||
            local.sin_family != AF_INET || ntohs(local.sin_port) != port ||
            getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peer_size) != 0)
            continue;
        int on = 0;
        socklen_t size = sizeof on;
        // A nonzero value means that small writes go out at once and are not held until earlier
        // data is acknowledged.
        if (getsockopt(static_cast<int>(fd), IPPROTO_TCP, TCP_NODELAY, &on, &size) == 0) found.push_back(on);
    }
    closedir(fds);
    return found;
}

TEST(LoopbackHttpServer, StoppingEndsSilentAndLateAnswersWithoutAResponse) {
    LoopbackHttpServer server;
    server.route("GET", "/silent", LoopbackReply::silent());
    // An hour is far longer than the waits in this test, so only stop() can end the request in
    // time.
    server.route("GET", "/late", LoopbackReply::ok("too late").late(1h));
    net::CurlHttpClient client;
    auto silent = client.send(net::HttpRequest("GET", server.url("/silent")));
    auto late = client.send(net::HttpRequest("GET", server.url("/late")));
    // Both requests must have arrived before the stop, so that it meets two open answers and not
    // connections still being made.
    ASSERT_TRUE(server.wait_for_count("/silent", 1));
    ASSERT_TRUE(server.wait_for_count("/late", 1));
    server.stop();
    for (const auto* task : {&silent, &late}) {
        ASSERT_TRUE(wait_done(*task));
        EXPECT_EQ(failure_kind(task->exception()), "plat::net::HttpRequestError(Other)");
    }
    // A second stop has to be harmless, and the counts must stay readable afterwards.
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
    // The query is logged as it was sent, with %20 left undecoded.
    EXPECT_EQ(log[0].query, "c=d%20e");
    EXPECT_EQ(log[0].headers.get("x-probe"), "1");
    EXPECT_FALSE(log[0].headers.contains("REMOTE_ADDR")) << "the library's own fields are no request's";
    EXPECT_EQ(server.count("/a/b"), 1u);
}

TEST(LoopbackHttpServer, ServesABurstOfConnectionsAtOnceAndAnswersWithoutWaitingForAcknowledgements) {
    constexpr int kClients = LoopbackHttpServer::kConnections;
    // Before the server: its handlers are done with them once it has stopped.
    std::mutex mu;
    std::condition_variable all_in;
    int arrived = 0;
    LoopbackHttpServer server;
    // Each answer waits (bounded) for every client's request to be under way at once.
    server.route("GET", "/gather", [&](const LoopbackRequest&) {
        // wait_for releases the mutex while it waits, so the other handlers can count themselves
        // in, and the last one to arrive wakes the rest. If a request were held back, the first
        // answers would give up after 10 s and carry a number below kClients.
        std::unique_lock lock(mu);
        ++arrived;
        all_in.notify_all();
        all_in.wait_for(lock, 10s, [&] { return arrived >= kClients; });
        return LoopbackReply::ok(std::to_string(arrived));
    });
    net::CurlHttpClient client;
    std::vector<async::Task<net::HttpResponse>> answers;
    for (int i = 0; i < kClients; ++i) answers.push_back(client.send(net::HttpRequest("GET", server.url("/gather"))));
    for (const auto& answer : answers) {
        // Twice the handlers' own 10 s, so a request that was held back shows up as a wrong number
        // in a body and not as a timeout here.
        ASSERT_TRUE(wait_done(answer, 20s));
        ASSERT_EQ(failure_kind(answer.exception()), "ok");
        EXPECT_EQ(answer.result().body, std::to_string(kClients)) << "requests were held back by others";
    }
    // The client keeps (some of) the connections alive: the server's ends are still there.
    const std::vector<int> no_delay = no_delay_of_connections_on(server.port());
    // With an empty list the loop below would pass without having checked anything.
    EXPECT_FALSE(no_delay.empty());
    for (int on : no_delay) EXPECT_NE(on, 0) << "an answer's body waits for the client to acknowledge its header";
}

}  // namespace
}  // namespace plat::testing
