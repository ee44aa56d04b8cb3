/*
 * Sends one GET and turns the answer into either an in-memory stream or an exception. Download
 * hands copies of the logger and the requester to the free coroutine Fetch, which sends the
 * request, judges the status and copies the body. ThrowForStatus is called inside Fetch's try
 * block, so a NetworkException it raises reaches the same logging handler as one from the
 * requester.
 */
#include "backend/citadel/http_downloader.hpp"

#include <utility>

#include "backend/model/citadel/citadel_exception.hpp"
#include "backend/model/http/network_exception.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"

namespace zarn::citadel {

namespace {

using plat::async::CancellationToken;
using plat::async::Task;

[[noreturn]] void ThrowForStatus(const std::string& loggable, const plat::net::HttpResponse& response) {
    const std::string failed = "Failed downloading: " + loggable + ", reason: " + response.reason;
    switch (response.status) {
        case 403:
        case 404: throw NotfoundException(failed);
        case 502:
        case 503: throw http::OfflineException(failed);
        default:
            throw http::NetworkException(plat::format("Failed downloading: {0}, status: {1} reason: {2}", loggable,
                                                      response.status, response.reason));
    }
}

// All parameters are taken by value, so the coroutine frame owns them and a running download does
// not depend on the HttpDownloader object still existing.
Task<std::unique_ptr<plat::Stream>> Fetch(common::Log logger, std::shared_ptr<http::IHttpRequester> requester,
                                          std::string address, std::string loggable, CancellationToken token) {
    plat::net::HttpRequest request("GET", std::move(address));
    // The comparison uses request.uri because address has already been moved from.
    if (loggable != request.uri) request.log_uri = loggable;
    try {
        Task<plat::net::HttpResponse> sending = requester->Request(std::move(request), std::move(token));
        plat::net::HttpResponse response = co_await std::move(sending);
        if (!response.is_success()) ThrowForStatus(loggable, response);
        co_return std::make_unique<plat::MemoryStream>(plat::Bytes(response.body.begin(), response.body.end()), false);
    } catch (const http::NetworkException& e) {
        logger.ErrorFormat("Failed downloading: {0}, type: {1}, message: {2}", loggable, plat::type_name_of(e),
                           e.message());
        // A bare throw passes on the original exception object with its dynamic type, so callers
        // can still catch the more specific class.
        throw;
    }
}

}  // namespace

HttpDownloader::HttpDownloader(common::Log logger, std::shared_ptr<http::IHttpRequester> requester)
    : _logger(std::move(logger)), _requester(std::move(requester)) {
    if (!_requester) throw plat::ArgumentNullException("requester");
}

Task<std::unique_ptr<plat::Stream>> HttpDownloader::Download(std::string address, std::string loggable,
                                                             CancellationToken token) {
    return Fetch(_logger, _requester, std::move(address), std::move(loggable), std::move(token));
}

}  // namespace zarn::citadel
