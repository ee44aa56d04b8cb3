#include "platform/net/curl_worker.hpp"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/errors.hpp"
#include "platform/net/transport_error.hpp"

namespace plat::net::detail {

namespace {

std::atomic<int> g_running{0};

void global_init() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw InvalidOperationException("libcurl could not be initialised.");
    });
}

// curl has no switch for its connect limit (0 means its default of 300 s): a day is "none".
constexpr long kNoConnectLimitMs = 24L * 60 * 60 * 1000;

TransportStatus status_of(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST: return TransportStatus::NameNotResolved;
        case CURLE_COULDNT_CONNECT: return TransportStatus::ConnectFailure;
        case CURLE_COULDNT_RESOLVE_PROXY: return TransportStatus::ProxyNameNotResolved;
        case CURLE_OPERATION_TIMEDOUT: return TransportStatus::Timeout;
        default: return TransportStatus::Other;
    }
}

struct Transfer {
    std::uint64_t id = 0;
    std::uint64_t client = 0;
    HttpRequest request;
    std::filesystem::path ca_file;
    std::size_t max_body = 0;
    async::TaskCompletionSource<HttpResponse> done;

    CURL* easy = nullptr;
    curl_slist* header_list = nullptr;
    HttpResponse response;
    std::vector<HttpHeader> fields;  // of the last status line's header
    bool over_cap = false;
    char error[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (header_list) curl_slist_free_all(header_list);
    }

    std::string over_cap_message() const {
        return "The response body is longer than the limit of " + std::to_string(max_body) + " bytes.";
    }
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::string_view raw(data, size * count);
    const std::string_view line = trim(raw);
    if (raw.starts_with("HTTP/")) {
        // A new status line (after a 1xx, or the first): what came before does not count.
        t.fields.clear();
        t.response.reason.clear();
        const std::size_t code_at = line.find(' ');
        const std::size_t reason_at = code_at == std::string_view::npos ? code_at : line.find(' ', code_at + 1);
        if (reason_at != std::string_view::npos) t.response.reason = std::string(trim(line.substr(reason_at + 1)));
    } else if (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) {
        // An obsolete folded line continues the field before it.
        if (!t.fields.empty() && !line.empty()) t.fields.back().value += " " + std::string(line);
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        t.fields.push_back({std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
    }
    return size * count;
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t.response.body.size() + n > t.max_body) {
        t.over_cap = true;
        return 0;  // ends the transfer with a write error
    }
    t.response.body.append(data, n);
    return n;
}

// Sets the transfer up; false (with t.error filled) when curl refused something.
bool configure(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) {
        std::snprintf(t.error, sizeof t.error, "libcurl could not make a transfer.");
        return false;
    }
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(e, option, value);
    };
    set(CURLOPT_ERRORBUFFER, t.error);
    set(CURLOPT_PRIVATE, static_cast<void*>(&t));
    set(CURLOPT_URL, r.uri.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    // An empty proxy switches proxies off, the environment's included.
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOPROXY, "*");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t.ca_file.empty()) {
        set(CURLOPT_CAINFO, t.ca_file.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, 0L);
    set(CURLOPT_CONNECTTIMEOUT_MS, kNoConnectLimitMs);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(t.max_body, LLONG_MAX)));
    set(CURLOPT_HEADERFUNCTION, on_header);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&t));
    set(CURLOPT_WRITEFUNCTION, on_body);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));

    if (r.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (r.content) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.content->body.size()));
        set(CURLOPT_POSTFIELDS, r.content->body.data());
        if (r.method != "POST") set(CURLOPT_CUSTOMREQUEST, r.method.c_str());
    } else if (r.method == "GET") {
        set(CURLOPT_HTTPGET, 1L);
    } else if (r.method == "POST") {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        set(CURLOPT_POSTFIELDS, "");
    } else {
        set(CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }

    const std::string content_type = r.content ? r.content->content_type() : std::string();
    auto append = [&](const std::string& line) {
        if (curl_slist* grown = curl_slist_append(t.header_list, line.c_str())) t.header_list = grown;
        else rc = CURLE_OUT_OF_MEMORY;
    };
    for (const HttpHeader& h : r.headers) {
        if (!content_type.empty() && header_name_equals(h.name, "Content-Type")) continue;
        // "Name;" is curl's way of sending a field with an empty value ("Name:" would remove it).
        append(h.value.empty() ? h.name + ";" : h.name + ": " + h.value);
    }
    if (!content_type.empty()) append("Content-Type: " + content_type);
    // No "Expect: 100-continue" pause before a body.
    append("Expect:");
    set(CURLOPT_HTTPHEADER, t.header_list);
    if (rc != CURLE_OK && t.error[0] == 0) std::snprintf(t.error, sizeof t.error, "%s", curl_easy_strerror(rc));
    return rc == CURLE_OK;
}

void complete_canceled(Transfer& t) { t.done.try_set_exception(std::make_exception_ptr(OperationCanceledException())); }

void complete(Transfer& t, CURLcode code) {
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.response.status = static_cast<int>(status);
        if (t.response.reason.empty()) t.response.reason = std::string(standard_reason_phrase(t.response.status));
        for (HttpHeader& f : t.fields) t.response.headers.add_received(std::move(f.name), std::move(f.value));
        t.done.try_set_result(std::move(t.response));
        return;
    }
    std::string message;
    if (t.over_cap || code == CURLE_FILESIZE_EXCEEDED) message = t.over_cap_message();
    else if (t.error[0] != 0) message = t.error;
    else message = curl_easy_strerror(code);
    t.done.try_set_exception(make_transport_failure(status_of(code), std::move(message)));
}

}  // namespace

struct CurlCore {
    std::mutex mu;
    std::vector<std::unique_ptr<Transfer>> to_add;
    std::vector<std::uint64_t> to_cancel;
    std::vector<std::uint64_t> clients_gone;
    bool stopping = false;
    std::uint64_t next_id = 1;

    CURLM* multi = nullptr;
    // Worker thread only.
    std::map<std::uint64_t, std::unique_ptr<Transfer>> active;

    // With mu held: the thread clears multi under it when it ends.
    void wake_locked() {
        if (multi) curl_multi_wakeup(multi);
    }
    void loop();

private:
    void add(std::unique_ptr<Transfer> t);
    void end_canceled(std::uint64_t id);
    void finish_done();
};

void CurlCore::add(std::unique_ptr<Transfer> t) {
    if (!configure(*t) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        const std::string message = t->error[0] ? t->error : "libcurl could not start the transfer.";
        t->done.try_set_exception(make_transport_failure(TransportStatus::Other, message));
        return;
    }
    const std::uint64_t id = t->id;
    active.emplace(id, std::move(t));
}

void CurlCore::end_canceled(std::uint64_t id) {
    auto found = active.find(id);
    if (found == active.end()) return;
    std::unique_ptr<Transfer> t = std::move(found->second);
    active.erase(found);
    curl_multi_remove_handle(multi, t->easy);
    complete_canceled(*t);
}

void CurlCore::finish_done() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        const CURLcode code = msg->data.result;
        auto found = active.find(static_cast<Transfer*>(raw)->id);
        if (found == active.end()) continue;
        std::unique_ptr<Transfer> t = std::move(found->second);
        active.erase(found);
        curl_multi_remove_handle(multi, t->easy);
        complete(*t, code);
    }
}

void CurlCore::loop() {
    // A peer that closes while we write must not raise SIGPIPE in the game's process: the write
    // fails with EPIPE instead.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    while (true) {
        std::vector<std::unique_ptr<Transfer>> adds;
        std::vector<std::uint64_t> cancels, gone;
        bool stop = false;
        {
            std::lock_guard lock(mu);
            adds.swap(to_add);
            cancels.swap(to_cancel);
            gone.swap(clients_gone);
            stop = stopping;
        }
        // Adds first: a cancel may name a transfer queued in the same batch.
        for (auto& t : adds) add(std::move(t));
        for (std::uint64_t id : cancels) end_canceled(id);
        for (std::uint64_t client : gone) {
            std::vector<std::uint64_t> ids;
            for (const auto& [id, t] : active)
                if (t->client == client) ids.push_back(id);
            for (std::uint64_t id : ids) end_canceled(id);
        }
        if (stop) {
            while (!active.empty()) end_canceled(active.begin()->first);
            break;
        }
        int still_running = 0;
        curl_multi_perform(multi, &still_running);
        finish_done();
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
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
    global_init();
    core_->multi = curl_multi_init();
    if (!core_->multi) throw InvalidOperationException("libcurl could not make its transfer set.");
    g_running.fetch_add(1);
    thread_ = std::thread([core = core_] {
        core->loop();
        {
            std::lock_guard lock(core->mu);
            curl_multi_cleanup(core->multi);
            core->multi = nullptr;
        }
        g_running.fetch_sub(1);
    });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(core_->mu);
        core_->stopping = true;
        core_->wake_locked();
    }
    // The last client may go from a completion running on the transfer thread itself.
    if (thread_.get_id() == std::this_thread::get_id()) thread_.detach();
    else thread_.join();
}

std::uint64_t CurlWorker::start(std::uint64_t client, HttpRequest request, const CurlHttpClientSettings& settings,
                                async::TaskCompletionSource<HttpResponse> done) {
    auto t = std::make_unique<Transfer>();
    t->client = client;
    t->request = std::move(request);
    t->ca_file = settings.ca_file;
    t->max_body = settings.max_body_bytes;
    t->done = std::move(done);
    std::uint64_t id = 0;
    {
        std::lock_guard lock(core_->mu);
        id = t->id = core_->next_id++;
        core_->to_add.push_back(std::move(t));
        core_->wake_locked();
    }
    return id;
}

void CurlWorker::cancel(std::uint64_t transfer) {
    {
        std::lock_guard lock(core_->mu);
        core_->to_cancel.push_back(transfer);
        core_->wake_locked();
    }
}

void CurlWorker::abandon(std::uint64_t client) {
    {
        std::lock_guard lock(core_->mu);
        core_->clients_gone.push_back(client);
        core_->wake_locked();
    }
}

}  // namespace plat::net::detail
