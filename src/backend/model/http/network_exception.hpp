#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/errors.hpp"

namespace zarn::http {

// A backend call failed at the transport level. Callers that only need to know that the call
// failed catch this one; it covers the two below.
class NetworkException : public plat::Exception {
public:
    explicit NetworkException(std::string message, std::exception_ptr inner = nullptr)
        : plat::Exception(std::move(message), std::move(inner)) {}
    std::string_view type_name() const noexcept override { return "zarn::http::NetworkException"; }
};

// The request timed out or its caller canceled it: the two cannot be told apart.
class TimeoutException : public NetworkException {
public:
    TimeoutException(std::string message, std::exception_ptr inner)
        : NetworkException(std::move(message), std::move(inner)) {}
    std::string_view type_name() const noexcept override { return "zarn::http::TimeoutException"; }
};

// The server could not be reached at all: no name, no connection.
class OfflineException : public NetworkException {
public:
    explicit OfflineException(std::string message, std::exception_ptr inner = nullptr)
        : NetworkException(std::move(message), std::move(inner)) {}
    std::string_view type_name() const noexcept override { return "zarn::http::OfflineException"; }
};

}  // namespace zarn::http
