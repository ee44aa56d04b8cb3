/*
 * Sends one body of analytics JSON to the backend over HTTP and reports how it went.
 * PostAnalyticsEvents starts Upload without handing back a result; Upload builds the request, gets
 * a usable token from EnsureToken, sends, and sorts the HTTP status into an outcome. Failures on
 * the way reach the caller through the completion as an outcome, with status 0 when there is no
 * HTTP answer to report. The token is kept in the object between uploads.
 */
#include "services/analytics/post_analytics_provider.hpp"

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

#include "backend/http/http_helpers.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/net/http_request.hpp"
#include "platform/net/http_response.hpp"
#include "platform/sys/gzip.hpp"

namespace zarn::analytics {

using R = ProcessAnalyticsEventsResponse;

PostAnalyticsProvider::PostAnalyticsProvider(std::shared_ptr<http::IHttpRequester> httpLayer,
                                             std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> tokenProvider,
                                             std::string baseURL, bool useCompression, common::Log logger)
    : UseCompression(useCompression),
      BaseURL(std::move(baseURL)),
      _httpLayer(std::move(httpLayer)),
      _logger(std::move(logger)),
      _tokenProvider(std::move(tokenProvider)) {}

std::string PostAnalyticsProvider::Address() const {
    return plat::format("{0}/{1}/analytics/send", BaseURL, ApiVersion);
}

void PostAnalyticsProvider::PostAnalyticsEvents(plat::Bytes body, std::int32_t uncompressedLength, std::string md5,
                                                Completion done, plat::async::CancellationToken stop) {
    // Upload holds a shared pointer to the provider, so the object lives until the upload ends.
    // shared_from_this needs the provider to be owned by a shared_ptr already; otherwise it throws
    // here.
    plat::async::forget(
        Upload(shared_from_this(), std::move(body), uncompressedLength, std::move(md5), std::move(done), stop));
}

plat::async::Task<bool> PostAnalyticsProvider::EnsureToken(plat::async::CancellationToken stop) {
    std::exception_ptr failure;
    try {
        // A valid kept token skips this. One just provided still goes through the expiry test
        // below and is refreshed at once if it is out of date.
        if (!_currentToken.IsValid()) _currentToken = co_await _tokenProvider->ProvideIdentityToken(stop);
        const plat::DateTime now = plat::DateTime::from_utc_time(std::chrono::system_clock::now());
        if (!_currentToken.IsValidAndNotExpiredAt(now))
            _currentToken = co_await _tokenProvider->RefreshIdentityToken(stop);
        if (!_currentToken.IsValid()) throw plat::InvalidOperationException("The token provider gave no token");
    } catch (...) {
        // A throw becomes false, so that Upload can report a token error apart from a failed
        // request.
        failure = std::current_exception();
    }
    if (!failure) co_return true;
    _logger.Error("Exception " + plat::message_of(failure) + ", while trying to fetch auth token");
    co_return false;
}

plat::async::Task<> PostAnalyticsProvider::Upload(std::shared_ptr<PostAnalyticsProvider> self, plat::Bytes body,
                                                  std::int32_t uncompressedLength, std::string md5, Completion done,
                                                  plat::async::CancellationToken stop) {
    R outcome = R::RequestError;
    std::int32_t status = 0;
    try {
        const std::string address = self->Address();
        plat::net::HttpRequest request("POST", address);
        // Set as bytes: the body is already the JSON document (or its gzip).
        plat::Bytes sent = self->UseCompression ? plat::sys::gzip(body) : std::move(body);
        // Taken now because the bytes are released below, while the log lines after the reply
        // still need their number.
        const auto sentLength = static_cast<std::int64_t>(sent.size());
        self->_logger.InfoFormat("Posting eventData: {0} bytes ({1} bytes uncompressed), MD5 {2}", sentLength,
                                 uncompressedLength, md5);
        request.content = plat::net::HttpContent{std::string(sent.begin(), sent.end()), "application/json", ""};
        // The content holds its own copy, so this one is freed before the waits for the token and
        // the reply.
        sent = plat::Bytes();

        const bool tokenReady = co_await self->EnsureToken(stop);
        if (!tokenReady) {
            outcome = R::IdentityTokenError;
        } else {
            // Token can be dereferenced here because EnsureToken returns true only after IsValid
            // held.
            http::Bearer(request, *self->_currentToken.Token);
            if (self->UseCompression && !md5.empty()) request.headers.set("Content-Encoding", "gzip");
            std::string text;
            try {
                const plat::net::HttpResponse response = co_await self->_httpLayer->Request(std::move(request), stop);
                status = response.status;
                text = response.body;
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                // The exception becomes status 0 and a text, so the branch below logs it with the
                // address and sizes, which the outer catch would not do.
                status = 0;
                text = plat::format("Analytics: Flush - Exception {0} message: {1}", plat::type_name_of(failure),
                                    plat::message_of(failure));
            }
            // Only 200 counts as accepted: 0 is a request error, 503 means unavailable, and other
            // codes such as 204, 302 or 404 count as a rejection.
            if (status == 200) {
                outcome = R::AcceptedByServer;
            } else if (status == 0) {
                self->_logger.ErrorFormat(
                    "Analytics: Request error uploading {0} bytes ({1} bytes uncompressed) to\n{2}\nError: {3}",
                    sentLength, uncompressedLength, address, text);
                outcome = R::RequestError;
            } else if (status >= 500 && status <= 599) {
                self->_logger.WarningFormat(
                    "Analytics: Backend Unavailable (HTTP {2}) {0} bytes ({1} bytes uncompressed) to\n{3}\nResponse:\n{4}",
                    sentLength, uncompressedLength, status, address, text);
                outcome = R::BackendUnavailable;
            } else {
                self->_logger.ErrorFormat(
                    "Analytics: Rejected (HTTP {2}) {0} bytes ({1} bytes uncompressed) to\n{3}\nResponse:\n{4}",
                    sentLength, uncompressedLength, status, address, text);
                outcome = R::RejectedByServer;
            }
        }
    } catch (...) {
        self->_logger.Exception(std::current_exception());
        outcome = R::RequestError;
        // A throw after the reply may have left a status such as 503 here; it is cleared so that a
        // request error does not carry it.
        status = 0;
    }
    // Outside the try, so a throw from the callback cannot lead to a second call.
    done(outcome, status);
}

}  // namespace zarn::analytics
