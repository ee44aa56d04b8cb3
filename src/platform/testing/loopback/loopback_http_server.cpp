/*
 * Runs an httplib server on a background thread with a pool of workers and answers requests from a
 * table of scripted routes. Requests go through Impl::handle, which logs them, wakes waiting
 * tests, picks a handler and turns its reply into a full, chunked, partial, held or cut answer.
 * Routes, log, counts and stop flags are shared by the test's threads and the server's under one
 * mutex, with one condition variable for both arrivals and stopping. Construction returns once the
 * server is running. Stopping wakes held handlers first, then stops the library and joins its
 * thread.
 */
#include "platform/testing/loopback/loopback_http_server.hpp"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstdlib>
#include <thread>

#include "platform/base/errors.hpp"
#include "platform/testing/loopback/test_certificate.hpp"

namespace plat::testing {

namespace {

constexpr std::string_view kLoopback = "127.0.0.1";
// Used both as the size of the thread pool and as the length of the listen queue.
constexpr int kThreads = LoopbackHttpServer::kConnections;

// httplib passes the connection's addresses as header fields of its own; they were not sent.
bool is_pseudo_header(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

std::uint16_t port_of(const sockaddr_in& address) { return ntohs(address.sin_port); }

// httplib hands a handler no socket: the connection is found by its two ports among the
// process's sockets, and cut without an answer.
void cut_connection(int local_port, int remote_port) {
    // Linux lists the process's open descriptors here, one entry per descriptor, named by its
    // number. When the folder cannot be opened, nothing is cut.
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return;
    while (dirent* entry = readdir(fds)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which do not parse as numbers, and the descriptor that this walk
        // itself has open.
        if (end == entry->d_name || *end != 0 || fd == dirfd(fds)) continue;
        sockaddr_in local{}, peer{};
        socklen_t local_size = sizeof local, peer_size = sizeof peer;
        // Files and pipes fail getsockname, and a listening socket has no peer, so what passes is
        // a connected IPv4 socket.
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &local_size) != 0 ||
            local.sin_family != AF_INET ||
            getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peer_size) != 0)
            continue;
        // The order of the ports tells the two ends apart when the client lives in this process
        // too. With the server on 40000 and the client on 51000, the server's end is local 40000,
        // peer 51000, and the client's end is the reverse. shutdown() ends the traffic but leaves
        // the descriptor open, since httplib still owns it and closes it.
        if (port_of(local) == local_port && port_of(peer) == remote_port) {
            ::shutdown(static_cast<int>(fd), SHUT_RDWR);
            break;
        }
    }
    closedir(fds);
}

// Acts on the calling thread and on threads it creates later. With the signal blocked, writing to
// a connection the client has closed returns an error instead of ending the process.
void block_sigpipe() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

}  // namespace

LoopbackReply LoopbackReply::ok(std::string body, std::string content_type) {
    LoopbackReply reply;
    reply.body = std::move(body);
    reply.content_type = std::move(content_type);
    return reply;
}

LoopbackReply LoopbackReply::with_status(int status, std::string body) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

LoopbackReply LoopbackReply::silent() {
    LoopbackReply reply;
    reply.behaviour = Behaviour::Silent;
    return reply;
}

LoopbackReply LoopbackReply::partial_body(std::string body, std::size_t bytes_sent) {
    // For a body of 10 bytes, 0 to 9 are accepted and 10 is refused. An empty body is therefore
    // refused with whatever count.
    if (bytes_sent >= body.size())
        throw ArgumentOutOfRangeException("bytes_sent", "A partial body sends less than the whole body.");
    LoopbackReply reply;
    reply.body = std::move(body);
    reply.behaviour = Behaviour::PartialBody;
    reply.partial_bytes = bytes_sent;
    return reply;
}

LoopbackReply LoopbackReply::close_without_answer() {
    LoopbackReply reply;
    reply.behaviour = Behaviour::CloseWithoutAnswer;
    return reply;
}

// The modifiers take an rvalue, so they chain on a fresh reply, as in ok("x").late(d).in_chunks(),
// and move it along instead of copying the body.
LoopbackReply LoopbackReply::late(std::chrono::milliseconds d) && {
    delay = d;
    return std::move(*this);
}

LoopbackReply LoopbackReply::in_chunks() && {
    chunked = true;
    return std::move(*this);
}

LoopbackReply LoopbackReply::with_header(std::string name, std::string value) && {
    headers.emplace_back(std::move(name), std::move(value));
    return std::move(*this);
}

struct LoopbackHttpServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    // Filled in by the socket options callback during the bind, so that start() can call listen()
    // on it again. The library owns the descriptor.
    int listener = -1;

    // Guards the routes, the log, the counts and both flags. It is mutable because the const
    // look-ups lock it and wait on it.
    mutable std::mutex mu;
    mutable std::condition_variable changed;
    std::map<std::pair<std::string, std::string>, Handler> routes;
    std::vector<LoopbackRequest> log;
    // The transparent comparison lets count() search with a string_view without building a string.
    std::map<std::string, std::size_t, std::less<>> counts;
    // Releases handlers that are waiting; the flag after it makes a second stop() return at once.
    bool stopping = false;
    bool stopped = false;

    void handle(const httplib::Request& req, httplib::Response& res);
    // Until the server stops or the time is up; true when it stops.
    bool wait_for_stop(std::optional<std::chrono::milliseconds> d);
};

bool LoopbackHttpServer::Impl::wait_for_stop(std::optional<std::chrono::milliseconds> d) {
    std::unique_lock lock(mu);
    if (!d) {
        // The predicate is tested before sleeping, so a stop that came before this call is not
        // missed.
        changed.wait(lock, [&] { return stopping; });
        return true;
    }
    return changed.wait_for(lock, *d, [&] { return stopping; });
}

void LoopbackHttpServer::Impl::handle(const httplib::Request& req, httplib::Response& res) {
    LoopbackRequest request;
    request.method = req.method;
    request.path = req.path;
    // The target "/a?x=1" gives the query "x=1"; "/a" and "/a?" both leave it empty.
    if (const std::size_t q = req.target.find('?'); q != std::string::npos) request.query = req.target.substr(q + 1);
    for (const auto& [name, value] : req.headers)
        if (!is_pseudo_header(name)) request.headers.add_received(name, value);
    request.body = req.body;
    request.remote_port = req.remote_port;

    // The handler is copied under the lock and called outside it. A slow handler then does not
    // hold up other requests, one that calls route() or count() does not deadlock, and replacing a
    // route leaves a running handler intact.
    Handler handler;
    {
        std::lock_guard lock(mu);
        // Logging comes before answering, so requests that end in 404, silence or a cut connection
        // are counted as well.
        log.push_back(request);
        ++counts[request.path];
        auto found = routes.find({request.method, request.path});
        if (found != routes.end()) handler = found->second;
        changed.notify_all();
    }
    LoopbackReply reply = handler ? handler(request) : LoopbackReply::with_status(404, "no route");

    // With no delay there is no wait. If the server stops during the delay, the connection is cut
    // below instead of being answered.
    const bool stopped_early = reply.delay.count() > 0 && wait_for_stop(reply.delay);
    using B = LoopbackReply::Behaviour;
    if (reply.behaviour == B::Silent || reply.behaviour == B::CloseWithoutAnswer || stopped_early) {
        // A silent reply keeps its pool thread here until stop(). When the delay was already ended
        // by the stop, there is nothing left to wait for.
        if (reply.behaviour == B::Silent && !stopped_early) wait_for_stop(std::nullopt);
        // Merely returning would make httplib send an ordinary response, so the connection is shut
        // down first.
        cut_connection(req.local_port, req.remote_port);
        return;
    }
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name, value);
    if (reply.behaviour == B::PartialBody) {
        // The full size is announced but n bytes are written: with a body of 10 and n of 4, the
        // client is promised 10, gets 4, then sees the connection close. The body is captured by
        // value because httplib calls the provider after handle() has returned.
        res.set_content_provider(
            reply.body.size(), reply.content_type,
            [body = reply.body, n = reply.partial_bytes](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(body.data(), n);
                return false;  // the rest never comes: httplib closes
            });
        return;
    }
    if (reply.chunked) {
        // httplib calls this repeatedly with the bytes sent so far as the offset. A body of 2500
        // bytes goes out as 1024, 1024 and 452, and the call at offset 2500 ends the stream. An
        // empty body ends on the first call.
        res.set_chunked_content_provider(
            reply.content_type, [body = reply.body](std::size_t offset, httplib::DataSink& sink) {
                constexpr std::size_t kChunk = 1024;
                if (offset < body.size()) sink.write(body.data() + offset, std::min(kChunk, body.size() - offset));
                else sink.done();
                return true;
            });
        return;
    }
    res.set_content(reply.body, reply.content_type);
}

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
    impl_->server = std::make_unique<httplib::Server>();
    start();
}

LoopbackHttpServer::LoopbackHttpServer(const TestCertificate& certificate)
    : impl_(std::make_unique<Impl>()), https_(true) {
    // SSLServer loads both files in its constructor and does not throw for a bad one; the failure
    // shows in the is_valid() check in start().
    impl_->server =
        std::make_unique<httplib::SSLServer>(certificate.certificate_file().c_str(), certificate.key_file().c_str());
    start();
}

void LoopbackHttpServer::start() {
    httplib::Server& server = *impl_->server;
    if (!server.is_valid()) throw IOException("The loopback server could not be set up (its certificate?).");
    // A thread per connection while it is kept alive: enough for bursts of clients and for
    // silent answers to hold some. Short idle waits keep stop() quick.
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An answer goes out at once: without this its body waits for the client to acknowledge
    // its header, which a client delays by tens of milliseconds.
    server.set_tcp_nodelay(true);
    // This replaces the library's own callback, so the defaults are applied by hand. It also gives
    // access to the listening descriptor.
    server.set_socket_options([impl = impl_.get()](int sock) {
        httplib::default_socket_options(sock);
        impl->listener = sock;
    });
    // An idle connection is dropped after a second, while the large request count keeps a busy one
    // open for a whole test.
    server.set_keep_alive_timeout(1);
    server.set_keep_alive_max_count(1000000);
    // These bound how long a stalled client can occupy a thread, and so how long stop() waits for
    // it.
    server.set_read_timeout(2);
    server.set_write_timeout(2);
    Impl* impl = impl_.get();
    auto handler = [impl](const httplib::Request& req, httplib::Response& res) { impl->handle(req, res); };
    // One pattern per method catches whatever path is asked for. The choice of route is left to
    // handle(), which is why routes can be added while the server runs.
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Patch(".*", handler);
    server.Delete(".*", handler);
    server.Options(".*", handler);
    // Binding happens before the thread starts, so the port is known by the time the constructor
    // returns.
    port_ = server.bind_to_any_port(std::string(kLoopback));
    if (port_ <= 0) throw IOException("The loopback server could not bind a port on 127.0.0.1.");
    // The library listens with a queue of 5: a burst of connections beyond it waits a second for
    // the client to try again. Listening again takes the longer queue.
    if (::listen(impl_->listener, kThreads) != 0) {
        stop();
        throw IOException("The loopback server could not listen on 127.0.0.1.");
    }
    // The raw pointer stays valid because stop() joins this thread before impl_ is destroyed.
    impl_->thread = std::thread([impl] {
        // Its pool's threads inherit this: a client gone mid-answer fails the write, no more.
        block_sigpipe();
        impl->server->listen_after_bind();
    });
    // stop() only reaches a server that has started listening.
    for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server.is_running()) {
        // The destructor does not run when a constructor throws, and destroying a joinable
        // std::thread ends the process, so the thread is joined before throwing.
        stop();
        throw IOException("The loopback server did not start listening.");
    }
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

void LoopbackHttpServer::stop() {
    {
        std::lock_guard lock(impl_->mu);
        if (impl_->stopped) return;
        impl_->stopped = true;
        impl_->stopping = true;
        impl_->changed.notify_all();
    }
    // The flags are set before this and the lock is released: the library waits for its workers to
    // finish, and a held handler needs both the wake-up and the mutex to return.
    impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void LoopbackHttpServer::route(std::string method, std::string path, Handler handler) {
    // handle() reads an empty handler as "no route", so one must not get into the table.
    if (!handler) throw ArgumentNullException("handler");
    std::lock_guard lock(impl_->mu);
    impl_->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

void LoopbackHttpServer::route(std::string method, std::string path, LoopbackReply reply) {
    // The stored reply is copied out per request, so the route gives the same answer any number of
    // times.
    route(std::move(method), std::move(path), [reply = std::move(reply)](const LoopbackRequest&) { return reply; });
}

std::string LoopbackHttpServer::base_url() const {
    return std::string(https_ ? "https://" : "http://") + std::string(kLoopback) + ":" + std::to_string(port_);
}

std::string LoopbackHttpServer::url(std::string_view path_and_query) const {
    return base_url() + std::string(path_and_query);
}

std::vector<LoopbackRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(impl_->mu);
    // Returns a copy, which later requests do not change.
    return impl_->log;
}

std::size_t LoopbackHttpServer::count(std::string_view path) const {
    std::lock_guard lock(impl_->mu);
    auto found = impl_->counts.find(path);
    return found == impl_->counts.end() ? 0 : found->second;
}

std::size_t LoopbackHttpServer::total_count() const {
    std::lock_guard lock(impl_->mu);
    return impl_->log.size();
}

bool LoopbackHttpServer::wait_for_count(std::string_view path, std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mu);
    // Requests that arrived before the call count too. It waits for arrival, not for the answer,
    // which may still be on its way.
    return impl_->changed.wait_for(lock, timeout, [&] {
        auto found = impl_->counts.find(path);
        return found != impl_->counts.end() && found->second >= n;
    });
}

}  // namespace plat::testing
