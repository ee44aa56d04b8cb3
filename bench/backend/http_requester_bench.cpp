// 2,000 GETs of a 1 KiB body over loopback HTTP through HttpRequester and CurlHttpClient, one at a
// time and four in flight, against bare libcurl loops on the same test server in the same
// iteration. The counter "ratio" is the requester's time over the bare loop's (a thread with an
// easy handle per request in flight); "client_ms" is CurlHttpClient alone, for where the
// difference lies, and "multi_ms" a bare loop of one thread over one multi handle, as the client
// has: "multi_ratio" is the requester's time over that.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "backend/model/http/http_requester.hpp"
#include "core/log/log.hpp"
#include "platform/async/runtime.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/testing/loopback/loopback_http_server.hpp"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRequests = 2000;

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

// The caller's event loop: a continuation posted to it wakes the thread that runs it, as a
// game's main thread takes its resumptions at a frame. (A loop that spins on a queue instead is
// preempted on a loaded machine and then measures the machine.)
class CallerLoop final : public plat::async::Context {
public:
    CallerLoop() : previous_(Context::set_current(this)) {}
    ~CallerLoop() override {
        Context::set_current(previous_);
        close_posting();
    }
    CallerLoop(const CallerLoop&) = delete;
    CallerLoop& operator=(const CallerLoop&) = delete;

    void post(std::function<void()> fn) override {
        {
            std::lock_guard lock(mu_);
            queue_.push_back(std::move(fn));
        }
        ready_.notify_one();
    }

    template <class Done>
    void RunUntil(Done done) {
        while (!done()) {
            std::function<void()> job;
            {
                std::unique_lock lock(mu_);
                ready_.wait(lock, [&] { return !queue_.empty(); });
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job();
        }
    }

private:
    Context* previous_;
    std::mutex mu_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
};

using Send = std::function<plat::async::Task<plat::net::HttpResponse>()>;

// One of the sends in flight: the next GET as soon as the last one has ended.
plat::async::Task<> Drive(const Send& send, int& started) {
    while (started < kRequests) {
        ++started;
        const plat::net::HttpResponse response = co_await send();
        Check(response.body);
    }
}

// The bare multi loop: one thread keeps `inFlight` easy handles under way on one multi handle.
double BareMultiMs(const std::string& url, int inFlight) {
    CURLM* multi = curl_multi_init();
    std::vector<std::unique_ptr<Easy>> handles;
    const auto start = Clock::now();
    int started = 0, done = 0;
    for (int i = 0; i < inFlight; ++i, ++started) {
        handles.push_back(std::make_unique<Easy>(url));
        curl_easy_setopt(handles.back()->handle, CURLOPT_PRIVATE, handles.back().get());
        curl_multi_add_handle(multi, handles.back()->handle);
    }
    while (done < kRequests) {
        int running = 0, left = 0;
        curl_multi_perform(multi, &running);
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            if (msg->data.result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(msg->data.result));
            void* raw = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
            Easy& easy = *static_cast<Easy*>(raw);
            Check(easy.body);
            ++done;
            curl_multi_remove_handle(multi, easy.handle);
            if (started < kRequests) {
                ++started;
                easy.body.clear();
                curl_multi_add_handle(multi, easy.handle);
            }
        }
        if (done < kRequests) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    handles.clear();
    curl_multi_cleanup(multi);
    return ms;
}

// Keeps `inFlight` sends under way until kRequests have ended, the caller waiting in its loop.
double LoopMs(int inFlight, const Send& send) {
    CallerLoop loop;
    std::vector<plat::async::Task<>> drivers;
    int started = 0;
    const auto start = Clock::now();
    for (int i = 0; i < inFlight; ++i) drivers.push_back(Drive(send, started));
    loop.RunUntil([&] { return std::all_of(drivers.begin(), drivers.end(), [](auto& d) { return d.is_done(); }); });
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    for (auto& d : drivers) d.result();
    return ms;
}

void BM_Get1KiB(benchmark::State& state) {
    const int inFlight = static_cast<int>(state.range(0));
    plat::testing::LoopbackHttpServer server;
    server.route("GET", "/kib", plat::testing::LoopbackReply::ok(std::string(1024, 'k')));
    const std::string url = server.url("/kib");
    plat::RealClock clock;
    plat::async::Runtime runtime(clock);
    auto client = std::make_shared<plat::net::CurlHttpClient>();
    zarn::http::HttpRequester requester(zarn::common::Log::Null(), client);
    const Send viaClient = [&] { return client->send(plat::net::HttpRequest("GET", url), {}); };
    const Send viaRequester = [&] { return requester.Request(plat::net::HttpRequest("GET", url), {}); };
    double bare = 0.0, multi = 0.0, alone = 0.0, ours = 0.0;
    for (auto _ : state) {
        bare += BareMs(url, inFlight);
        multi += BareMultiMs(url, inFlight);
        alone += LoopMs(inFlight, viaClient);
        const double ms = LoopMs(inFlight, viaRequester);
        ours += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / n;
    state.counters["multi_ms"] = multi / n;
    state.counters["client_ms"] = alone / n;
    state.counters["requester_ms"] = ours / n;
    state.counters["ratio"] = ours / bare;
    state.counters["multi_ratio"] = ours / multi;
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
