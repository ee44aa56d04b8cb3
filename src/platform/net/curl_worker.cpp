#include "platform/net/curl_worker.hpp"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.hpp"
#include "platform/net/curl_transfer.hpp"
#include "platform/net/transport_error.hpp"

namespace plat::net::detail {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Ended = std::vector<std::unique_ptr<CurlTransfer>>;

std::atomic<int> g_running{0};

void global_init() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw InvalidOperationException("libcurl could not be initialised.");
    });
}

std::int64_t ticks(SteadyClock::time_point t) { return t.time_since_epoch().count(); }

constexpr std::int64_t kNoDeadline = std::numeric_limits<std::int64_t>::max();

}  // namespace

// The multi handle is driven by socket events: the transfer thread waits on an epoll set of
// curl's sockets (and on an eventfd that wakes it) without holding the multi handle, so that a
// sender that finds the handle free starts its transfer on its own thread (the request goes out
// at once, with no hand-over to the transfer thread); a sender that finds it busy queues the
// transfer and wakes the thread. Outcomes are delivered outside every lock.
struct CurlCore {
    CurlCore();
    ~CurlCore();
    CurlCore(const CurlCore&) = delete;
    CurlCore& operator=(const CurlCore&) = delete;
    // The idle handles, the multi handle (its sockets with it) and the descriptors.
    void release() noexcept;

    // Queues, under mu.
    std::mutex mu;
    std::vector<std::unique_ptr<CurlTransfer>> to_add;
    std::vector<std::uint64_t> to_cancel;
    std::vector<std::uint64_t> clients_gone;
    // Others' transfers that ended while a sender drove the multi handle: their continuations run
    // here, not inside someone else's send.
    Ended to_deliver;
    bool stopping = false;
    // A wake-up is on its way: the thread has not taken the queues since it was sent.
    bool wake_sent = false;
    std::atomic<std::uint64_t> next_id{1};

    // The multi handle and what goes with it, under drive: held by the thread or by a sender.
    std::mutex drive;
    CURLM* multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<CurlTransfer>> active;
    // Reset handles of ended transfers: a new transfer skips curl's set-up and keeps its buffers.
    std::vector<CURL*> idle;
    // When curl wants CURL_SOCKET_TIMEOUT next, if at all, as of the last call into it.
    std::optional<SteadyClock::time_point> timer;

    int epoll_fd = -1;
    int wake_fd = -1;
    // Until when the thread sleeps (steady ticks), published under drive before it lets go.
    std::atomic<std::int64_t> sleeping_until{kNoDeadline};

    // Queues work for the thread and wakes it, once per look it takes at the queues.
    template <class Queue>
    void post(Queue queue) {
        bool wake = false;
        {
            std::lock_guard lock(mu);
            queue();
            wake = !std::exchange(wake_sent, true);
        }
        if (wake) signal_wake();
    }
    void wake() {
        post([] {});
    }
    void signal_wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(wake_fd, &one, sizeof one);
    }

    // Starts the transfer here when the multi handle is free; false (t kept) when it is busy.
    bool try_start_here(std::unique_ptr<CurlTransfer>& t);
    void loop();

    // With drive held.
    void add(std::unique_ptr<CurlTransfer> t, Ended& ended);
    void end_canceled(std::uint64_t id, Ended& ended);
    void run_due_timeouts();
    void take_done(Ended& ended);
    // Takes the transfer's handle back from curl for the next transfer.
    void recycle(CurlTransfer& t);
    int wait_ms() const;
};

namespace {

int on_socket(CURL*, curl_socket_t fd, int what, void* user, void* known) {
    auto& core = *static_cast<CurlCore*>(user);
    if (what == CURL_POLL_REMOVE) {
        ::epoll_ctl(core.epoll_fd, EPOLL_CTL_DEL, fd, nullptr);
        return 0;
    }
    epoll_event ev{};
    ev.data.fd = fd;
    if (what & CURL_POLL_IN) ev.events |= EPOLLIN;
    if (what & CURL_POLL_OUT) ev.events |= EPOLLOUT;
    // curl keeps the mark with the socket until it is removed.
    if (known) {
        ::epoll_ctl(core.epoll_fd, EPOLL_CTL_MOD, fd, &ev);
        return 0;
    }
    if (::epoll_ctl(core.epoll_fd, EPOLL_CTL_ADD, fd, &ev) != 0 && errno == EEXIST)
        ::epoll_ctl(core.epoll_fd, EPOLL_CTL_MOD, fd, &ev);
    curl_multi_assign(core.multi, fd, &core);
    return 0;
}

void deliver(Ended& ended) {
    for (auto& t : ended) t->deliver();
    ended.clear();
}

}  // namespace

CurlCore::CurlCore() {
    global_init();
    epoll_fd = ::epoll_create1(EPOLL_CLOEXEC);
    wake_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    multi = curl_multi_init();
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = wake_fd;
    if (epoll_fd < 0 || wake_fd < 0 || !multi || ::epoll_ctl(epoll_fd, EPOLL_CTL_ADD, wake_fd, &ev) != 0 ||
        curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, on_socket) != CURLM_OK ||
        curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, static_cast<void*>(this)) != CURLM_OK) {
        release();
        throw InvalidOperationException("libcurl could not make its transfer set.");
    }
}

CurlCore::~CurlCore() { release(); }

void CurlCore::release() noexcept {
    for (CURL* e : idle) curl_easy_cleanup(e);
    idle.clear();
    if (multi) curl_multi_cleanup(multi);
    multi = nullptr;
    if (wake_fd >= 0) ::close(wake_fd);
    if (epoll_fd >= 0) ::close(epoll_fd);
    wake_fd = epoll_fd = -1;
}

void CurlCore::add(std::unique_ptr<CurlTransfer> t, Ended& ended) {
    CURL* handle = nullptr;
    if (!idle.empty()) {
        handle = idle.back();
        idle.pop_back();
    }
    if (!t->configure(handle)) {
        ended.push_back(std::move(t));
        return;
    }
    if (curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        t->failure = make_transport_failure(TransportStatus::Other, "libcurl could not start the transfer.");
        ended.push_back(std::move(t));
        return;
    }
    const std::uint64_t id = t->id;
    active.emplace(id, std::move(t));
}

void CurlCore::recycle(CurlTransfer& t) {
    constexpr std::size_t kIdleHandles = 8;
    if (!t.easy || idle.size() >= kIdleHandles) return;
    curl_easy_reset(t.easy);
    idle.push_back(std::exchange(t.easy, nullptr));
}

void CurlCore::end_canceled(std::uint64_t id, Ended& ended) {
    auto found = active.find(id);
    if (found == active.end()) return;
    std::unique_ptr<CurlTransfer> t = std::move(found->second);
    active.erase(found);
    curl_multi_remove_handle(multi, t->easy);
    t->finish_canceled();
    recycle(*t);
    ended.push_back(std::move(t));
}

void CurlCore::run_due_timeouts() {
    // curl_multi_timeout is asked rather than a timer callback trusted: this curl does not
    // always call the callback when its next time-out changes.
    constexpr int kRounds = 16;
    for (int round = 0; round < kRounds; ++round) {
        long ms = -1;
        curl_multi_timeout(multi, &ms);
        if (ms != 0) {
            if (ms < 0) timer.reset();
            else timer = SteadyClock::now() + std::chrono::milliseconds(ms);
            return;
        }
        int running = 0;
        curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &running);
    }
    timer = SteadyClock::now();  // still due: the thread looks again at once
}

void CurlCore::take_done(Ended& ended) {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        const CURLcode code = msg->data.result;
        auto found = active.find(static_cast<CurlTransfer*>(raw)->id);
        if (found == active.end()) continue;
        std::unique_ptr<CurlTransfer> t = std::move(found->second);
        active.erase(found);
        t->finish(code);
        curl_multi_remove_handle(multi, t->easy);
        recycle(*t);
        ended.push_back(std::move(t));
    }
}

int CurlCore::wait_ms() const {
    // At most this long without curl's timer, so that a sender whose transfer leaves a distant
    // timer (the connect limit of a day) need not wake the thread for it.
    constexpr std::chrono::milliseconds kLongestSleep{1000};
    const auto now = SteadyClock::now();
    const auto until = timer ? std::min(*timer, now + kLongestSleep) : now + kLongestSleep;
    if (until <= now) return 0;
    // Rounded up: waking before curl's time only to wait again would spin.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count());
}

bool CurlCore::try_start_here(std::unique_ptr<CurlTransfer>& t) {
    if (!drive.try_lock()) return false;
    const std::uint64_t own = t->id;
    Ended ended;
    bool wake_thread = false;
    {
        std::lock_guard lock(drive, std::adopt_lock);
        add(std::move(t), ended);
        run_due_timeouts();
        take_done(ended);
        // The thread sleeps past what curl wants now: it must wait again.
        wake_thread = timer && ticks(*timer) < sleeping_until.load();
    }
    // Only the sender's own outcome is delivered here, before anyone awaits it.
    const auto others = std::stable_partition(ended.begin(), ended.end(), [&](const auto& e) { return e->id == own; });
    if (others != ended.end()) {
        post([&] { std::move(others, ended.end(), std::back_inserter(to_deliver)); });
        ended.erase(others, ended.end());
    } else if (wake_thread) {
        wake();
    }
    deliver(ended);
    return true;
}

void CurlCore::loop() {
    // A peer that closes while we write must not raise SIGPIPE in the game's process: the write
    // fails with EPIPE instead. (curl sends with MSG_NOSIGNAL, so a sender's thread is safe too.)
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    constexpr int kEvents = 32;
    epoll_event events[kEvents];
    int ready = 0;
    Ended ended;
    while (true) {
        std::vector<std::unique_ptr<CurlTransfer>> adds;
        std::vector<std::uint64_t> cancels, gone;
        bool stop = false;
        int wait = 0;
        {
            std::lock_guard driving(drive);
            {
                std::lock_guard lock(mu);
                adds.swap(to_add);
                cancels.swap(to_cancel);
                gone.swap(clients_gone);
                ended.swap(to_deliver);
                stop = stopping;
                wake_sent = false;
            }
            // Adds first: a cancel may name a transfer queued in the same batch.
            for (auto& t : adds) add(std::move(t), ended);
            for (std::uint64_t id : cancels) end_canceled(id, ended);
            for (std::uint64_t client : gone) {
                std::vector<std::uint64_t> ids;
                for (const auto& [id, t] : active)
                    if (t->client == client) ids.push_back(id);
                for (std::uint64_t id : ids) end_canceled(id, ended);
            }
            if (stop) {
                while (!active.empty()) end_canceled(active.begin()->first, ended);
            } else {
                for (int i = 0; i < ready; ++i) {
                    const int fd = events[i].data.fd;
                    if (fd == wake_fd) {
                        std::uint64_t count = 0;
                        [[maybe_unused]] const ssize_t n = ::read(wake_fd, &count, sizeof count);
                        continue;
                    }
                    int flags = 0;
                    if (events[i].events & EPOLLIN) flags |= CURL_CSELECT_IN;
                    if (events[i].events & EPOLLOUT) flags |= CURL_CSELECT_OUT;
                    if (events[i].events & (EPOLLERR | EPOLLHUP)) flags |= CURL_CSELECT_ERR;
                    int running = 0;
                    curl_multi_socket_action(multi, fd, flags, &running);
                }
                run_due_timeouts();
                take_done(ended);
                wait = wait_ms();
                sleeping_until.store(ticks(SteadyClock::now() + std::chrono::milliseconds(wait)));
            }
        }
        deliver(ended);
        if (stop) break;
        ready = ::epoll_wait(epoll_fd, events, kEvents, wait);
        if (ready < 0) ready = 0;  // EINTR: look again
    }
}

std::shared_ptr<CurlWorker> CurlWorker::acquire() {
    static std::mutex mu;
    static std::weak_ptr<CurlWorker> current;
    std::lock_guard lock(mu);
    if (auto running = current.lock()) return running;
    auto made = std::make_shared<CurlWorker>();
    current = made;
    return made;
}

bool CurlWorker::running() noexcept { return g_running.load() > 0; }

CurlWorker::CurlWorker() : core_(std::make_shared<CurlCore>()) {
    g_running.fetch_add(1);
    thread_ = std::thread([core = core_] {
        core->loop();
        g_running.fetch_sub(1);
    });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(core_->mu);
        core_->stopping = true;
    }
    core_->signal_wake();
    // The last client may go from a completion running on the transfer thread itself.
    if (thread_.get_id() == std::this_thread::get_id()) thread_.detach();
    else thread_.join();
}

std::uint64_t CurlWorker::start(std::uint64_t client, HttpRequest request, const CurlHttpClientSettings& settings,
                                async::TaskCompletionSource<HttpResponse> done) {
    auto t = std::make_unique<CurlTransfer>();
    t->client = client;
    t->request = std::move(request);
    t->ca_file = settings.ca_file;
    t->max_body = settings.max_body_bytes;
    t->done = std::move(done);
    const std::uint64_t id = t->id = core_->next_id.fetch_add(1);
    if (!core_->try_start_here(t)) core_->post([&] { core_->to_add.push_back(std::move(t)); });
    return id;
}

void CurlWorker::cancel(std::uint64_t transfer) {
    core_->post([&] { core_->to_cancel.push_back(transfer); });
}

void CurlWorker::abandon(std::uint64_t client) {
    core_->post([&] { core_->clients_gone.push_back(client); });
}

}  // namespace plat::net::detail
