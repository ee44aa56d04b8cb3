/*
 * Turns a request into options on a libcurl handle, and the transfer's end into a response or a
 * stored exception. After configure(), curl calls on_header and on_body as data arrives; finish()
 * or finish_canceled() then settles the outcome and deliver() passes it to the task. curl keeps
 * raw pointers to the transfer, its error buffer, its header list and the request body, so the
 * object must neither move nor go away while the handle is in use.
 */
#include "platform/net/curl_transfer.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/errors.hpp"
#include "platform/net/transport_error.hpp"

namespace plat::net::detail {

namespace {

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

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Called by curl with one header line at a time, line end included. In "HTTP/1.1 404 Not Found"
// the reason is what follows the second space; "HTTP/2 200" has none and leaves it empty.
// Returning fewer bytes than were given would make curl fail the transfer.
size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<CurlTransfer*>(user);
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
        if (!t.fields.empty() && !line.empty()) t.fields.back().value.append(" ").append(line);
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        // Splits at the first colon, so "Host: a:80" gives "Host" and "a:80". Lines with no colon,
        // such as the blank one that ends the headers, add nothing.
        t.fields.push_back({std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
    }
    return size * count;
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<CurlTransfer*>(user);
    const size_t n = size * count;
    // Checked before appending, so the body never outgrows the cap: with a cap of 10 and 8 bytes
    // held, a chunk of 2 fits and a chunk of 3 ends the transfer. This also catches bodies whose
    // length was not announced.
    if (t.response.body.size() + n > t.max_body) {
        t.over_cap = true;
        return 0;  // ends the transfer with a write error
    }
    t.response.body.append(data, n);
    return n;
}

}  // namespace

CurlTransfer::~CurlTransfer() {
    // The handle goes first, because it still refers to the header list, which curl does not copy.
    if (easy) curl_easy_cleanup(easy);
    if (header_list) curl_slist_free_all(header_list);
}

// Takes over the given handle, or makes one when it is null; the destructor cleans up either. On
// false, failure is set.
bool CurlTransfer::configure(CURL* handle) {
    easy = handle ? handle : curl_easy_init();
    if (!easy) {
        failure = make_transport_failure(TransportStatus::Other, "libcurl could not make a transfer.");
        return false;
    }
    CURL* e = easy;
    const HttpRequest& r = request;
    CURLcode rc = CURLE_OK;
    // Once rc holds an error the remaining options are skipped, so the single check at the end
    // covers them.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(e, option, value);
    };
    set(CURLOPT_ERRORBUFFER, error);
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_URL, r.uri.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    // An empty proxy switches proxies off, the environment's included.
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOPROXY, "*");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // The certificate directory is cleared as well, or a built-in default could add trust anchors
    // to those of the file.
    if (!ca_file.empty()) {
        set(CURLOPT_CAINFO, ca_file.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, 0L);
    set(CURLOPT_CONNECTTIMEOUT_MS, kNoConnectLimitMs);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(max_body, LLONG_MAX)));
    set(CURLOPT_HEADERFUNCTION, on_header);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_WRITEFUNCTION, on_body);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));

    // HEAD is tested before content, so curl neither sends a body nor waits for one.
    if (r.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (r.content) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.content->body.size()));
        set(CURLOPT_POSTFIELDS, r.content->body.data());
        // Setting the post fields already makes the request a POST; another method, such as PUT,
        // replaces just the verb and keeps the body.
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
        // On failure curl returns null and leaves the old list intact, so the member is
        // overwritten only on success and the destructor can still free the list.
        if (curl_slist* grown = curl_slist_append(header_list, line.c_str())) header_list = grown;
        else rc = CURLE_OUT_OF_MEMORY;
    };
    for (const HttpHeader& h : r.headers) {
        // The content's own type wins over a header of that name, so the field is not sent twice.
        if (!content_type.empty() && header_name_equals(h.name, "Content-Type")) continue;
        // "Name;" is curl's way of sending a field with an empty value ("Name:" would remove it).
        append(h.value.empty() ? h.name + ";" : h.name + ": " + h.value);
    }
    if (!content_type.empty()) append("Content-Type: " + content_type);
    // No "Expect: 100-continue" pause before a body.
    append("Expect:");
    set(CURLOPT_HTTPHEADER, header_list);
    if (rc == CURLE_OK) return true;
    // curl does not fill the error buffer for every failure, so an empty one gets the general text
    // for the code.
    if (error[0] == 0) std::snprintf(error, sizeof error, "%s", curl_easy_strerror(rc));
    failure = make_transport_failure(TransportStatus::Other, error);
    return false;
}

void CurlTransfer::finish(CURLcode code) {
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // HTTP/2 sends no reason phrase, so an empty one is filled in from the status.
        if (response.reason.empty()) response.reason = std::string(standard_reason_phrase(response.status));
        for (HttpHeader& f : fields) response.headers.add_received(std::move(f.name), std::move(f.value));
        return;
    }
    std::string message;
    // A body can exceed the limit in two ways: an announced length over it gives
    // CURLE_FILESIZE_EXCEEDED, while one that grows past it on arrival gives a write error with
    // over_cap set. Both get the same message.
    if (over_cap || code == CURLE_FILESIZE_EXCEEDED)
        message = "The response body is longer than the limit of " + std::to_string(max_body) + " bytes.";
    else if (error[0] != 0) message = error;
    else message = curl_easy_strerror(code);
    failure = make_transport_failure(status_of(code), std::move(message));
}

void CurlTransfer::finish_canceled() { failure = std::make_exception_ptr(OperationCanceledException()); }

void CurlTransfer::deliver() {
    // A stored failure wins, so a partly received response is not handed out.
    if (failure) done.try_set_exception(failure);
    else done.try_set_result(std::move(response));
}

}  // namespace plat::net::detail
