#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <vector>

#include "platform/async/task.hpp"
#include "platform/net/http_headers.hpp"
#include "platform/net/http_request.hpp"
#include "platform/net/http_response.hpp"

namespace plat::net::detail {

// One request on its way through curl: what its handle is set to, what curl's callbacks gather,
// and the outcome, which is worked out while curl holds the handle and handed to the sender
// after (deliver runs the sender's continuations, so it runs outside any lock).
struct CurlTransfer {
    std::uint64_t id = 0;
    std::uint64_t client = 0;
    HttpRequest request;
    std::filesystem::path ca_file;
    std::size_t max_body = 0;
    async::TaskCompletionSource<HttpResponse> done;

    CURL* easy = nullptr;  // cleaned up with the transfer unless taken back for another one
    curl_slist* header_list = nullptr;
    HttpResponse response;
    std::vector<HttpHeader> fields;  // of the last status line's header
    bool over_cap = false;
    char error[CURL_ERROR_SIZE] = {};
    std::exception_ptr failure;

    CurlTransfer() = default;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    // Sets the handle (a fresh or a reset one; null makes one) up for the request; false, with the
    // failure set, when curl refused something.
    bool configure(CURL* handle);
    // curl's result, read while the handle is still the transfer's.
    void finish(CURLcode code);
    void finish_canceled();
    void deliver();
};

}  // namespace plat::net::detail
