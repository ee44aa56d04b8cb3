#pragma once

#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"

namespace plat::net {

// Why a request never got a response.
enum class TransportStatus { NameNotResolved, ConnectFailure, ProxyNameNotResolved, Timeout, Other };

inline constexpr EnumEntry<TransportStatus> kTransportStatusEntries[] = {
    {TransportStatus::NameNotResolved, "NameNotResolved"},
    {TransportStatus::ConnectFailure, "ConnectFailure"},
    {TransportStatus::ProxyNameNotResolved, "ProxyNameNotResolved"},
    {TransportStatus::Timeout, "Timeout"},
    {TransportStatus::Other, "Other"}};
constexpr std::span<const EnumEntry<TransportStatus>> enum_entries(TransportStatus) { return kTransportStatusEntries; }

// The transport failed: the host name did not resolve, the connection failed, the transfer
// broke off ... The message says what the transport reported.
class TransportError : public Exception {
public:
    TransportError(TransportStatus status, std::string message);
    TransportStatus status() const noexcept { return status_; }
    std::string_view type_name() const noexcept override { return "plat::net::TransportError"; }

private:
    TransportStatus status_;
};

// A request failed without a response; the inner failure, usually a TransportError, says why.
class HttpRequestError : public Exception {
public:
    static constexpr std::string_view kDefaultMessage = "An error occurred while sending the request.";

    explicit HttpRequestError(std::string message = std::string(kDefaultMessage), std::exception_ptr inner = nullptr);
    // The status of the inner TransportError; empty when the inner failure is something else.
    std::optional<TransportStatus> transport_status() const noexcept { return transport_status_; }
    std::string_view type_name() const noexcept override { return "plat::net::HttpRequestError"; }

private:
    std::optional<TransportStatus> transport_status_;
};

// What the clients raise when the transport fails: an HttpRequestError (default message) around
// a TransportError of that status and message.
std::exception_ptr make_transport_failure(TransportStatus status, std::string message);

}  // namespace plat::net
