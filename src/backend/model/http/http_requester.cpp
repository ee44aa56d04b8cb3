/*
 * Runs each request through a shared Core: Request hands it to the coroutine Send, which waits for
 * a semaphore slot, starts the time limit and awaits the client. A failed send is captured and
 * passed to Classify, which logs it and picks the exception the caller gets, with FromTransport
 * deciding when a TransportError is involved. The slot is given back before the response or the
 * failure leaves Send. The configuration is checked in the constructor that the others delegate
 * to.
 */
#include "backend/model/http/http_requester.hpp"

#include <optional>
#include <string>
#include <utility>

#include "backend/model/http/http_proxy_support.hpp"
#include "backend/model/http/network_exception.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/semaphore.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/net/transport_error.hpp"

namespace zarn::http {

using plat::net::TransportError;
using plat::net::TransportStatus;

// Send holds its own shared_ptr to this instead of using the requester's this pointer, which could
// dangle across a co_await.
struct HttpRequester::Core {
    Core(common::Log log, std::shared_ptr<plat::net::IHttpClient> client, plat::Duration timeout, int concurrency)
        : Log(std::move(log)), Client(std::move(client)), Timeout(timeout), Semaphore(concurrency, concurrency) {}

    common::Log Log;
    std::shared_ptr<plat::net::IHttpClient> Client;
    plat::Duration Timeout;
    plat::async::AsyncSemaphore Semaphore;
};

namespace {

const std::shared_ptr<const HttpRequester::Configuration>& Checked(
    const std::shared_ptr<const HttpRequester::Configuration>& config) {
    // Null goes first, since the checks below dereference config. Zero is refused as well: with 0
    // slots a request could only wait until its token was canceled.
    if (!config) throw plat::ArgumentNullException("config");
    if (config->Timeout <= plat::Duration::zero())
        throw plat::ArgumentOutOfRangeException("config.Timeout", "Timeout must be positive value");
    if (config->Concurrency <= 0)
        throw plat::ArgumentOutOfRangeException("config.Concurrency", "Concurrency must be positive value");
    return config;
}

bool IsOffline(TransportStatus status) {
    return status == TransportStatus::NameNotResolved || status == TransportStatus::ConnectFailure ||
           status == TransportStatus::ProxyNameNotResolved;
}

// What the caller gets for a transport failure (raised directly or inside a request failure).
std::exception_ptr FromTransport(const TransportError& transport, const std::exception_ptr& transportPtr,
                                 const std::exception_ptr& requestFailure, const std::string& failed) {
    if (IsOffline(transport.status()))
        return std::make_exception_ptr(OfflineException(
            plat::format("{0}, status: {1}, message: {2}", failed, transport.status(), transport.message()),
            transportPtr));
    if (transport.status() == TransportStatus::Timeout)
        return std::make_exception_ptr(TimeoutException(failed, transportPtr));
    // requestFailure is null when the transport error was raised directly. Otherwise the outer
    // request failure becomes the inner exception and keeps both levels of the chain, while the
    // two branches above carry the transport error itself.
    return std::make_exception_ptr(NetworkException(failed, requestFailure ? requestFailure : transportPtr));
}

// Logs the failure of one send and returns what the caller gets instead.
std::exception_ptr Classify(const common::Log& log, const std::string& failed, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const plat::OperationCanceledException& e) {
        log.WarningFormat("{0}, error: {1}", failed, e.message());
        // The linked source in Send cancels for the caller's token and for the expired limit
        // alike, so both causes end up here.
        return std::make_exception_ptr(TimeoutException(failed, failure));
    } catch (const plat::net::HttpRequestError& e) {
        log.WarningFormat("{0}, error: {1}", failed, e.message());
        if (e.inner()) {
            try {
                std::rethrow_exception(e.inner());
            } catch (const TransportError& transport) {
                // For example, a request error holding ConnectFailure yields OfflineException with
                // the transport error inside; one holding a status that is neither offline nor
                // Timeout yields NetworkException around the request error.
                return FromTransport(transport, e.inner(), failure, failed);
            } catch (...) {
            }
        }
        // Reached when there is no inner exception or it is not a TransportError; the empty
        // handler above lets that case fall through.
        return std::make_exception_ptr(NetworkException(failed, failure));
    } catch (const TransportError& e) {
        log.WarningFormat("{0}, error: {1}", failed, e.message());
        return FromTransport(e, failure, nullptr, failed);
    } catch (const std::exception& e) {
        log.ErrorFormat("{0}, type: {1}, message: {2}", failed, plat::type_name_of(e), e.what());
        // Other failures keep their own type, so a caller that catches only NetworkException does
        // not catch them here.
        return failure;
    } catch (...) {
        log.ErrorFormat("{0}, type: {1}, message: {2}", failed, plat::type_name_of(failure), plat::message_of(failure));
        return failure;
    }
}

}  // namespace

plat::async::Task<plat::net::HttpResponse> HttpRequester::Send(std::shared_ptr<Core> core,
                                                               plat::net::HttpRequest request,
                                                               plat::async::CancellationToken token) {
    // Messages name the request by what may be shown of its address.
    const std::string failed = plat::format("Failed: {0} {1}", request.method, request.loggable_uri());
    try {
        co_await core->Semaphore.wait(token);
    } catch (const plat::OperationCanceledException& e) {
        // No slot was taken on this path, so it must not release the semaphore.
        core->Log.WarningFormat("{0}, error: {1}", failed, e.message());
        throw TimeoutException(failed, std::current_exception());
    }

    plat::async::CancellationSource limited = plat::async::CancellationSource::linked({token});
    std::optional<plat::net::HttpResponse> response;
    // The failure is kept here instead of being handled in the catch block, so that success and
    // failure share the cleanup below.
    std::exception_ptr failure;
    try {
        limited.cancel_after(core->Timeout);
        // The limit holds even when a client is slow to act on the token: the wait ends at once
        // and the transfer is left to end by itself.
        response = co_await plat::async::with_cancellation(core->Client->send(std::move(request), limited.token()),
                                                           limited.token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) failure = Classify(core->Log, failed, failure);
    limited.dispose();
    // Has to come before the rethrow. If failures skipped it, each would cost a slot: with a
    // Concurrency of 4, the request after four failures would find none free.
    core->Semaphore.release();
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*response);
}

std::shared_ptr<HttpRequester::Configuration> HttpRequester::Configuration::Default() {
    return std::make_shared<Configuration>();
}

HttpRequester::HttpRequester(common::Log log) : HttpRequester(std::move(log), nullptr, Configuration::Default()) {}

HttpRequester::HttpRequester(common::Log log, std::shared_ptr<const Configuration> config)
    : HttpRequester(std::move(log), nullptr, std::move(config)) {}

HttpRequester::HttpRequester(common::Log log, std::shared_ptr<plat::net::IHttpClient> client)
    : HttpRequester(std::move(log), std::move(client), Configuration::Default()) {}

HttpRequester::HttpRequester(common::Log log, std::shared_ptr<plat::net::IHttpClient> client,
                             std::shared_ptr<const Configuration> config) {
    // Checked before a client is fetched. The reference stays valid because config lives until the
    // constructor ends, and Core takes copies of both values, so later changes to the
    // configuration do not reach this requester.
    const Configuration& checked = *Checked(config);
    if (!client) client = HttpProxySupport::GetHttpClient();
    _core = std::make_shared<Core>(std::move(log), std::move(client), checked.Timeout, checked.Concurrency);
}

plat::async::Task<plat::net::HttpResponse> HttpRequester::Request(plat::net::HttpRequest request,
                                                                  plat::async::CancellationToken token) {
    return Send(_core, std::move(request), std::move(token));
}

}  // namespace zarn::http
