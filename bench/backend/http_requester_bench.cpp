// 2,000 GETs of a 1 KiB body over loopback HTTP through HttpRequester and CurlHttpClient, one at a
// time and four in flight, against a bare libcurl loop on the same server in the same iteration.
// The counter "ratio" is the requester's time over the bare loop's (threads of easy handles);
// "client_ms" is CurlHttpClient alone, for where the difference lies.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "backend/model/http/http_requester.hpp"
#include "core/log/log.hpp"
#include "platform/async/runtime.hpp"
#include "platform/net/curl_http_client.hpp"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRequests = 2000;

// A keep-alive HTTP/1.1 server on 127.0.0.1 that answers every request with the same 1 KiB body
// in one write, on a thread per connection. (The test server writes header and body apart, and
// its delayed acknowledgements would be all this measured.) Stops with the benchmark.
class KibServer {
public:
    KibServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no loopback port");
        port_ = ntohs(address.sin_port);
        accepting_ = std::thread([this] { Accept(); });
    }
    ~KibServer() {
        stop_ = true;
        accepting_.join();
        for (auto& t : connections_) t.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/kib"; }

private:
    bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!stop_)
            if (::poll(&p, 1, 50) > 0) return true;
        return false;
    }
    void Accept() {
        while (Readable(listener_)) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }
    void Serve(int fd) {
        const std::string response =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1024\r\n\r\n" + std::string(1024, 'k');
        std::string pending;
        char buffer[4096];
        while (Readable(fd)) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find("\r\n\r\n")) != std::string::npos;) {
                pending.erase(0, end + 4);
                if (::write(fd, response.data(), response.size()) != static_cast<ssize_t>(response.size())) break;
            }
        }
        ::close(fd);
    }

    int listener_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread accepting_;
    std::vector<std::thread> connections_;  // the accepting thread's only
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

struct Easy {
    explicit Easy(const std::string& url) : handle(curl_easy_init()) {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    }
    ~Easy() { curl_easy_cleanup(handle); }
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;
    CURL* handle;
    std::string body;
};

void Check(const std::string& body) {
    if (body.size() != 1024) throw std::runtime_error("short body: " + std::to_string(body.size()));
}

// The bare loop: `inFlight` threads, each with one easy handle reused for its share of the GETs.
double BareMs(const std::string& url, int inFlight) {
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < inFlight; ++t) {
        threads.emplace_back([&url, share = kRequests / inFlight] {
            Easy easy(url);
            for (int i = 0; i < share; ++i) {
                easy.body.clear();
                const CURLcode result = curl_easy_perform(easy.handle);
                if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
                Check(easy.body);
            }
        });
    }
    for (auto& t : threads) t.join();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps `inFlight` sends under way until kRequests have ended, pumping the main thread for the
// requester's resumptions.
template <class Send>
double LoopMs(plat::async::Runtime& runtime, int inFlight, Send send) {
    using Task = plat::async::Task<plat::net::HttpResponse>;
    std::vector<Task> slots;
    const auto start = Clock::now();
    int started = 0, done = 0;
    for (int i = 0; i < inFlight; ++i, ++started) slots.push_back(send());
    while (done < kRequests) {
        runtime.main().pump();
        for (Task& slot : slots) {
            if (!slot.valid() || !slot.is_done()) continue;
            Check(slot.result().body);
            ++done;
            slot = started < kRequests ? send() : Task();
            if (slot.valid()) ++started;
        }
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_Get1KiB(benchmark::State& state) {
    const int inFlight = static_cast<int>(state.range(0));
    const KibServer server;
    const std::string url = server.Url();
    plat::RealClock clock;
    plat::async::Runtime runtime(clock);
    auto client = std::make_shared<plat::net::CurlHttpClient>();
    zarn::http::HttpRequester requester(zarn::common::Log::Null(), client);
    const auto viaClient = [&] { return client->send(plat::net::HttpRequest("GET", url), {}); };
    const auto viaRequester = [&] { return requester.Request(plat::net::HttpRequest("GET", url), {}); };
    double bare = 0.0, alone = 0.0, ours = 0.0;
    for (auto _ : state) {
        bare += BareMs(url, inFlight);
        alone += LoopMs(runtime, inFlight, viaClient);
        const double ms = LoopMs(runtime, inFlight, viaRequester);
        ours += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / n;
    state.counters["client_ms"] = alone / n;
    state.counters["requester_ms"] = ours / n;
    state.counters["ratio"] = ours / bare;
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BM_Get1KiB)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("in_flight")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
