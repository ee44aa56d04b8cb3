/*
 * Builds the two-layer failure for a broken transfer: a TransportError wrapped in an
 * HttpRequestError, which copies the inner status when constructed so that callers need not unwrap
 * it.
 */
#include "platform/net/transport_error.hpp"

namespace plat::net {

namespace {
std::optional<TransportStatus> status_of(const std::exception_ptr& inner) noexcept {
    if (!inner) return std::nullopt;
    try {
        // An exception_ptr does not show its type, so rethrowing and catching is how the status is
        // reached. The catch-all keeps this noexcept function from terminating on other types.
        std::rethrow_exception(inner);
    } catch (const TransportError& e) {
        return e.status();
    } catch (...) {
        return std::nullopt;
    }
}
}  // namespace

TransportError::TransportError(TransportStatus status, std::string message)
    : Exception(std::move(message)), status_(status) {}

HttpRequestError::HttpRequestError(std::string message, std::exception_ptr inner)
    : Exception(std::move(message), inner), transport_status_(status_of(inner)) {}

std::exception_ptr make_transport_failure(TransportStatus status, std::string message) {
    return std::make_exception_ptr(
        HttpRequestError(std::string(HttpRequestError::kDefaultMessage),
                         std::make_exception_ptr(TransportError(status, std::move(message)))));
}

}  // namespace plat::net
