/*
 * Runs CurlHttpClient over real loopback sockets and checks both ends: how the returned task ended
 * and what the server logged. Most tests register routes, pass requests through the send helper,
 * which blocks until the task is done, and then compare the result or the failure_kind text. The
 * server's log backs the negative claims, such as a header that must not go out or a request that
 * must never leave. Clients in one process share a transfer thread and its connections, so the
 * tests that ask whether that thread runs need earlier clients to be gone.
 */
#include "platform/net/curl_http_client.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/cancellation.hpp"
#include "platform/testing/loopback/loopback_http_server.hpp"
#include "platform/testing/loopback/test_certificate.hpp"
#include "support.hpp"
#include "support/temp_folder.hpp"

namespace plat::net {
namespace {

using plat::testing::LoopbackHttpServer;
using plat::testing::LoopbackReply;
using plat::testing::TestCertificate;
using testing::failure_kind;
using testing::transport_message;
using testing::wait_done;

// Sends and waits (bounded) for the outcome.
struct Sent {
    // The task has normally ended by the time a Sent is handed out, so result() and failure() can
    // be read without another wait.
    async::Task<HttpResponse> task;
    // Null after a success, which failure_kind turns into "ok".
    std::exception_ptr failure() const { return task.exception(); }
};

// Uses EXPECT because gtest's fatal ASSERT macros need a function that returns void. A request
// still open after wait_done's ten seconds is therefore recorded as a failure, and its unfinished
// task is returned all the same.
Sent send(IHttpClient& client, HttpRequest request, async::CancellationToken token = {}) {
    Sent sent{client.send(std::move(request), std::move(token))};
    EXPECT_TRUE(wait_done(sent.task)) << "the request did not end";
    return sent;
}

HttpRequest get(const std::string& uri) { return HttpRequest("GET", uri); }

// A port on 127.0.0.1 that is bound but never listens: connecting to it is refused.
class ClosedPort {
public:
    // The port in the zeroed address is 0, which asks the system to pick a free one; getsockname
    // then reads back which port it chose.
    ClosedPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // A sockaddr_in holds address and port in network byte order, hence htonl here and ntohs
        // when the port is read back.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0)
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    // From here on the system may give the port to another socket, so the object has to outlive
    // the requests aimed at it.
    ~ClosedPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(CurlHttpClient, AnyStatusIsAResponseWithItsReasonHeadersAndWholeBody) {
    LoopbackHttpServer server;
    // 300 * 1024 is 307200 bytes, enough that the body will hardly arrive in one piece and the
    // client has to join the parts.
    const std::string big(300 * 1024, 'x');
    server.route("GET", "/ok", LoopbackReply::ok("hello").with_header("X-Trace", "t1"));
    server.route("GET", "/big", LoopbackReply::ok(big));
    server.route("GET", "/chunked", LoopbackReply::ok(big).in_chunks());
    server.route("GET", "/missing", LoopbackReply::with_status(404, "gone"));
    server.route("GET", "/broken", LoopbackReply::with_status(500, "boom"));
    server.route("GET", "/moved", LoopbackReply::with_status(302).with_header("Location", "/ok"));
    // HEAD on a path is a route of its own. The reply is given the body hello, yet the HEAD case
    // below expects none, since an answer to HEAD ends after its headers.
    server.route("HEAD", "/ok", LoopbackReply::ok("hello"));

    struct Case {
        std::string method, path;
        int status;
        std::string reason, body;
    };
    const Case cases[] = {
        {"GET", "/ok", 200, "OK", "hello"},
        {"GET", "/big", 200, "OK", big},
        {"GET", "/chunked", 200, "OK", big},
        {"GET", "/missing", 404, "Not Found", "gone"},
        {"GET", "/broken", 500, "Internal Server Error", "boom"},
        // Redirects are not followed: the 3xx is the answer.
        {"GET", "/moved", 302, "Found", ""},
        {"HEAD", "/ok", 200, "OK", ""},
    };
    CurlHttpClient client;
    for (const Case& c : cases) {
        Sent sent = send(client, HttpRequest(c.method, server.url(c.path)));
        // A 404 or 500 has to pass this check as well: an error status is a result, not an
        // exception. ASSERT stops the test here because the next line reads a result that a failed
        // task does not have.
        ASSERT_EQ(failure_kind(sent.failure()), "ok") << c.method << " " << c.path;
        const HttpResponse response = sent.task.result();
        EXPECT_EQ(response.status, c.status) << c.path;
        EXPECT_EQ(response.reason, c.reason) << c.path;
        // The sizes are compared on their own and the bodies inside EXPECT_TRUE, so a mismatch in
        // the large body does not print two strings of 307200 bytes.
        EXPECT_EQ(response.body.size(), c.body.size()) << c.path;
        EXPECT_TRUE(response.body == c.body) << c.path;
    }
    const HttpResponse ok = send(client, get(server.url("/ok"))).task.result();
    EXPECT_EQ(ok.headers.get("x-trace"), "t1") << "header names are looked up regardless of case";
    EXPECT_EQ(server.count("/moved"), 1u);
}

TEST(CurlHttpClient, SendsTheMethodHeadersAndBodyAsGiven) {
    LoopbackHttpServer server;
    server.route("POST", "/v1/send", LoopbackReply::ok("{}"));
    server.route("PUT", "/v1/put", LoopbackReply::ok());
    server.route("POST", "/v1/empty", LoopbackReply::ok());
    CurlHttpClient client;

    // The route is registered for /v1/send alone. The query still finds it, and the server logs
    // the query apart from the path.
    HttpRequest post("POST", server.url("/v1/send?x=1&y=two"));
    post.headers.add("Authorization", "Bearer abc");
    // The bytes c3 a9 are one character in UTF-8. They have to reach the server unchanged, which
    // the body comparison below checks.
    post.content = HttpContent{"{\"a\":\"\xc3\xa9\"}", "application/json", "utf-8"};
    HttpRequest put("PUT", server.url("/v1/put"));
    // libcurl may add an Expect: 100-continue header of its own to larger bodies, and some
    // versions do so above 1024 bytes. These 3000 bytes are past that mark, so the check for a
    // missing Expect header means something.
    put.content = HttpContent{std::string(3000, 'p'), "application/octet-stream", ""};
    ASSERT_EQ(failure_kind(send(client, post).failure()), "ok");
    ASSERT_EQ(failure_kind(send(client, put).failure()), "ok");
    ASSERT_EQ(failure_kind(send(client, HttpRequest("POST", server.url("/v1/empty"))).failure()), "ok");

    // Each send waited for its answer before the next began, so the log is in sending order: the
    // JSON post, the put, then the post without content.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/v1/send");
    EXPECT_EQ(requests[0].query, "x=1&y=two");
    EXPECT_EQ(requests[0].body, "{\"a\":\"\xc3\xa9\"}");
    EXPECT_EQ(requests[0].headers.get("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].headers.get("Authorization"), "Bearer abc");
    EXPECT_FALSE(requests[0].headers.contains("Expect"));
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].body.size(), 3000u);
    EXPECT_EQ(requests[1].headers.get("Content-Type"), "application/octet-stream");
    EXPECT_FALSE(requests[1].headers.contains("Expect")) << "no 100-continue pause before a body";
    // A POST without content still has to state a length of zero, which tells the server that no
    // body follows.
    EXPECT_EQ(requests[2].headers.get("Content-Length"), "0");
}

TEST(CurlHttpClient, NothingOfARequestCarriesOverIntoTheNextOnTheSameConnection) {
    LoopbackHttpServer server;
    server.route("PUT", "/a", LoopbackReply::ok("put").with_header("X-Only", "a"));
    server.route("HEAD", "/b", LoopbackReply::ok("head"));
    server.route("GET", "/b", LoopbackReply::ok("get"));
    CurlHttpClient client;

    // The order PUT, HEAD, GET matters. The PUT brings headers and a body that must not show up
    // later, and the HEAD switches off reading a body, which the GET needs again. Options set on a
    // libcurl easy handle stay set until changed or reset, so a client that reuses a handle has to
    // clear them.
    HttpRequest put("PUT", server.url("/a"));
    put.headers.add("Authorization", "Bearer abc");
    put.content = HttpContent{"{}", "application/json", "utf-8"};
    ASSERT_EQ(failure_kind(send(client, put).failure()), "ok");
    const Sent head = send(client, HttpRequest("HEAD", server.url("/b")));
    const Sent get_b = send(client, get(server.url("/b")));
    ASSERT_EQ(failure_kind(head.failure()), "ok");
    ASSERT_EQ(failure_kind(get_b.failure()), "ok");
    EXPECT_EQ(head.task.result().body, "");
    EXPECT_EQ(get_b.task.result().body, "get") << "the HEAD before made this GET bodiless";
    EXPECT_FALSE(get_b.task.result().headers.contains("X-Only"));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    // Request 0 is the PUT whose state must not leak, so the checks start at 1. The remote port is
    // the client's end of the connection: an equal port means the same connection was used, which
    // is the situation under test.
    for (std::size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, i == 1 ? "HEAD" : "GET");
        EXPECT_EQ(requests[i].remote_port, requests[0].remote_port) << "the connection was not kept";
        EXPECT_EQ(requests[i].body, "");
        EXPECT_FALSE(requests[i].headers.contains("Authorization")) << i;
        EXPECT_FALSE(requests[i].headers.contains("Content-Type")) << i;
    }
}

TEST(CurlHttpClient, TransportFailuresNeverPassAsResponses) {
    LoopbackHttpServer server;
    // A body that breaks off before its end must fail the task, not come back as a shorter
    // response with status 200.
    server.route("GET", "/cut", LoopbackReply::partial_body(std::string(1000, 'c'), 400));
    // Chunked replies announce no total length, so the client can find these 5000 bytes too long
    // only while they arrive, once the sum passes 4096.
    server.route("GET", "/huge", LoopbackReply::ok(std::string(5000, 'h')).in_chunks());
    server.route("GET", "/nothing", LoopbackReply::close_without_answer());
    ClosedPort closed;

    CurlHttpClientSettings capped;
    capped.max_body_bytes = 4096;
    CurlHttpClient client(capped);
    struct Case {
        std::string uri, kind, message_part;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closed.port()) + "/x", "plat::net::HttpRequestError(ConnectFailure)", ""},
        {server.url("/cut"), "plat::net::HttpRequestError(Other)", ""},
        {server.url("/huge"), "plat::net::HttpRequestError(Other)", "longer than the limit of 4096 bytes"},
        {server.url("/nothing"), "plat::net::HttpRequestError(Other)", ""},
    };
    for (const Case& c : cases) {
        Sent sent = send(client, get(c.uri));
        EXPECT_EQ(failure_kind(sent.failure()), c.kind) << c.uri;
        // transport_message reads the exception inside the HttpRequestError, so a text here shows
        // that the cause was kept along with the outer error.
        EXPECT_NE(transport_message(sent.failure()), "") << c.uri;
        EXPECT_NE(transport_message(sent.failure()).find(c.message_part), std::string::npos)
            << c.uri << ": " << transport_message(sent.failure());
    }
    // A body whose length was announced up front is refused before it is read; one just under
    // the cap comes whole.
    server.route("GET", "/announced", LoopbackReply::ok(std::string(64 * 1024, 'a')));
    Sent announced = send(client, get(server.url("/announced")));
    EXPECT_NE(transport_message(announced.failure()).find("limit of 4096"), std::string::npos);
    // These 4096 bytes equal max_body_bytes exactly. The limit is inclusive: only a longer body is
    // refused.
    server.route("GET", "/fits", LoopbackReply::ok(std::string(4096, 'f')).in_chunks());
    Sent fits = send(client, get(server.url("/fits")));
    ASSERT_EQ(failure_kind(fits.failure()), "ok");
    EXPECT_EQ(fits.task.result().body.size(), 4096u);
}

TEST(CurlHttpClient, ManyThreadsSendAtOnceAndEachGetsItsOwnAnswer) {
    LoopbackHttpServer server;
    constexpr int kThreads = 4, kEach = 6;
    for (int i = 0; i < kThreads * kEach; ++i) {
        const std::string path = "/item/" + std::to_string(i);
        // i % 3 delays the answers by 0, 1 or 2 ms, so they can finish in another order than they
        // were sent and a mix-up between requests would show in the bodies.
        server.route("GET", path, LoopbackReply::ok("body of " + path).late(std::chrono::milliseconds(i % 3)));
    }
    CurlHttpClient client;
    // Sized before the threads start, so the vector never reallocates under them. Each thread
    // writes only its own slots, thread 2 for example 12 to 17, and so needs no lock.
    std::vector<async::Task<HttpResponse>> tasks(kThreads * kEach);
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while earlier threads run. Everything
        // else is captured by reference and lives past the joins.
        senders.emplace_back([&, t] {
            for (int k = 0; k < kEach; ++k) {
                const int i = t * kEach + k;
                tasks[i] = client.send(get(server.url("/item/" + std::to_string(i))));
            }
        });
    }
    // Joining first makes the threads' writes to tasks visible here and ends all changes to the
    // vector before it is read.
    for (std::thread& s : senders) s.join();
    for (int i = 0; i < kThreads * kEach; ++i) {
        ASSERT_TRUE(wait_done(tasks[i])) << i;
        ASSERT_EQ(failure_kind(tasks[i].exception()), "ok") << i;
        EXPECT_EQ(tasks[i].result().body, "body of /item/" + std::to_string(i));
    }
}

TEST(CurlHttpClient, ACanceledTokenEndsASilentRequestAtOnce) {
    LoopbackHttpServer server;
    server.route("GET", "/silent", LoopbackReply::silent());
    CurlHttpClient client;
    async::CancellationSource cts;
    async::Task<HttpResponse> task = client.send(get(server.url("/silent")), cts.token());
    // Waits until the request has arrived, so that the cancel hits a transfer under way and not
    // one that has yet to start.
    ASSERT_TRUE(server.wait_for_count("/silent", 1)) << "the server never got the request";
    EXPECT_FALSE(task.is_done()) << "a silent server gives no answer";
    cts.cancel();
    ASSERT_TRUE(wait_done(task, std::chrono::seconds(2))) << "the cancel did not end the transfer";
    EXPECT_TRUE(task.is_canceled()) << failure_kind(task.exception());

    async::CancellationSource already;
    already.cancel();
    // The task must end as canceled without reaching the server, so the count below stays at the 1
    // left by the first request.
    EXPECT_TRUE(send(client, get(server.url("/silent")), already.token()).task.is_canceled());
    EXPECT_EQ(server.count("/silent"), 1u) << "a token canceled before the send sends nothing";
}

TEST(CurlHttpClient, DestroyingTheClientEndsItsRequestsCanceled) {
    LoopbackHttpServer server;
    server.route("GET", "/silent", LoopbackReply::silent());
    auto client = std::make_unique<CurlHttpClient>();
    async::Task<HttpResponse> task = client->send(get(server.url("/silent")));
    ASSERT_TRUE(server.wait_for_count("/silent", 1));
    // Destroys the client while its request is open. The task handle lives on and has to end as
    // canceled; otherwise whoever awaits it would hang.
    client.reset();
    ASSERT_TRUE(wait_done(task, std::chrono::seconds(5)));
    EXPECT_TRUE(task.is_canceled());
    // This holds only if no other client that has sent is still alive, so a client kept in a
    // global or a shared fixture would break it.
    EXPECT_FALSE(CurlHttpClient::transfer_thread_running()) << "the last client took the thread with it";
}

TEST(CurlHttpClient, OnlyAClientThatSendsStartsTheTransferThreadAndAllShareItsConnections) {
    LoopbackHttpServer server;
    server.route("GET", "/a", LoopbackReply::ok("a"));
    CurlHttpClient first;
    EXPECT_FALSE(CurlHttpClient::transfer_thread_running()) << "a client that sent nothing started a thread";
    ASSERT_EQ(failure_kind(send(first, get(server.url("/a"))).failure()), "ok");
    EXPECT_TRUE(CurlHttpClient::transfer_thread_running());
    {
        // The second client ends with this block while the first lives on. Its destruction must
        // leave the shared thread and the open connection alone, which the third request then
        // shows by arriving from the same port.
        CurlHttpClient second;
        ASSERT_EQ(failure_kind(send(second, get(server.url("/a"))).failure()), "ok");
    }
    ASSERT_EQ(failure_kind(send(first, get(server.url("/a"))).failure()), "ok");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].remote_port, requests[0].remote_port) << "the second client opened a connection of its own";
    EXPECT_EQ(requests[2].remote_port, requests[0].remote_port);
}

TEST(CurlHttpClient, TheProxyEnvironmentIsIgnored) {
    LoopbackHttpServer server, proxy;
    server.route("GET", "/direct", LoopbackReply::ok("direct"));
    proxy.route("GET", "/direct", LoopbackReply::ok("via proxy"));
    // The destructor clears the variables even when a failed ASSERT leaves the test early, so they
    // do not reach later tests. It unsets them, whatever they held before.
    struct Env {
        explicit Env(std::string value) {
            for (const char* name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY"}) ::setenv(name, value.c_str(), 1);
            ::unsetenv("no_proxy");
            ::unsetenv("NO_PROXY");
        }
        ~Env() {
            for (const char* name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY"}) ::unsetenv(name);
        }
    } env(proxy.base_url());
    // Created after the variables are set, so the test holds whether the environment is read at
    // construction or at the send.
    CurlHttpClient client;
    Sent sent = send(client, get(server.url("/direct")));
    ASSERT_EQ(failure_kind(sent.failure()), "ok");
    EXPECT_EQ(sent.task.result().body, "direct");
    EXPECT_EQ(proxy.total_count(), 0u);
}

TEST(CurlHttpClient, HttpsTrustsOnlyItsCaFileAndAnUntrustedServerNeverSeesTheRequest) {
    // Declared first and so destroyed last: the certificate files stay in place as long as the
    // servers and clients that were given them.
    zarn::testing::TempFolder folder;
    TestCertificate trusted(folder.path(), "trusted");
    TestCertificate stranger(folder.path(), "stranger");
    LoopbackHttpServer good(trusted);
    LoopbackHttpServer bad(stranger);
    for (LoopbackHttpServer* s : {&good, &bad}) s->route("GET", "/secure", LoopbackReply::ok("secret"));

    CurlHttpClientSettings with_ca;
    with_ca.ca_file = trusted.certificate_file();
    CurlHttpClient client(with_ca);
    // Without a ca_file this client judges by the system's trust anchors, which do not vouch for
    // the test's certificate.
    CurlHttpClient system_anchors;
    struct Case {
        const char* what;
        IHttpClient& client;
        LoopbackHttpServer& server;
        std::string kind;
    };
    const Case cases[] = {
        {"its own CA", client, good, "ok"},
        {"another certificate", client, bad, "plat::net::HttpRequestError(Other)"},
        {"the system's anchors", system_anchors, good, "plat::net::HttpRequestError(Other)"},
    };
    for (const Case& c : cases) {
        Sent sent = send(c.client, get(c.server.url("/secure")));
        EXPECT_EQ(failure_kind(sent.failure()), c.kind) << c.what << ": " << transport_message(sent.failure());
        if (c.kind == "ok") {
            EXPECT_EQ(sent.task.result().body, "secret");
        }
    }
    // The single request comes from the first row; the system_anchors row reaches the same server
    // but adds nothing. Certificate checks belong to the TLS handshake, which comes before any
    // HTTP bytes, so a refused server learns neither path nor headers.
    EXPECT_EQ(good.count("/secure"), 1u);
    EXPECT_EQ(bad.count("/secure"), 0u) << "the handler of an untrusted server ran";
}

TEST(CurlHttpClient, ARequestThatCannotBeSentFailsWithoutTraffic) {
    // No routes are registered, since the test passes only if nothing arrives.
    LoopbackHttpServer server;
    CurlHttpClient client;
    // In turn: a space in the method, a space in the URI, a line break that would smuggle in a
    // header, a URI without a scheme, and a scheme that is not HTTP. They fail as
    // ArgumentException and not as HttpRequestError, so a caller can tell a malformed request from
    // a failed transfer.
    const HttpRequest cases[] = {
        HttpRequest("GE T", server.url("/x")),
        HttpRequest("GET", server.url("/x y")),
        HttpRequest("GET", server.url("/x\r\nX-Injected: 1")),
        HttpRequest("GET", "127.0.0.1:" + std::to_string(server.port()) + "/x"),
        HttpRequest("GET", "file:///etc/hostname"),
    };
    for (const HttpRequest& r : cases) {
        Sent sent = send(client, r);
        EXPECT_EQ(failure_kind(sent.failure()), "plat::ArgumentException") << r.method << " " << r.uri;
    }
    EXPECT_EQ(server.total_count(), 0u);
}

}  // namespace
}  // namespace plat::net
