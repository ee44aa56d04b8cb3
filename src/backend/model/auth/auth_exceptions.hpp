#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/errors.hpp"

// The failures of the account library.
namespace zarn::auth::meta {

class AuthException : public plat::Exception {
public:
    explicit AuthException(std::string message, std::exception_ptr inner = nullptr)
        : plat::Exception(std::move(message), std::move(inner)) {}
    std::string_view type_name() const noexcept override { return "zarn::auth::meta::AuthException"; }
};

// An operation needs an identity, and none is held or stored.
class IdentityNotAvailableException : public AuthException {
public:
    using AuthException::AuthException;
    std::string_view type_name() const noexcept override { return "zarn::auth::meta::IdentityNotAvailableException"; }
};

// Loading or registering while an identity is held.
class IdentityAlreadyLoadedException : public AuthException {
public:
    using AuthException::AuthException;
    std::string_view type_name() const noexcept override { return "zarn::auth::meta::IdentityAlreadyLoadedException"; }
};

// A document AuthJson cannot read; the parser's failure is the inner one, with its message. Not
// the game's common::ParseException.
class ParseException : public AuthException {
public:
    explicit ParseException(std::exception_ptr cause) : AuthException(plat::message_of(cause), cause) {}
    std::string_view type_name() const noexcept override { return "zarn::auth::meta::ParseException"; }
};

// The account service answered with a failure status or a body the client cannot use.
class InvalidResponseException : public AuthException {
public:
    using AuthException::AuthException;
    std::string_view type_name() const noexcept override { return "zarn::auth::meta::InvalidResponseException"; }
};

// The account service does not know the user of a refresh token.
class InvalidUserException : public AuthException {
public:
    using AuthException::AuthException;
    std::string_view type_name() const noexcept override { return "zarn::auth::meta::InvalidUserException"; }
};

class InvalidTokenException : public AuthException {
public:
    using AuthException::AuthException;
    std::string_view type_name() const noexcept override { return "zarn::auth::meta::InvalidTokenException"; }
};

// The account service refused a refresh token.
class InvalidRefreshTokenException : public InvalidTokenException {
public:
    using InvalidTokenException::InvalidTokenException;
    std::string_view type_name() const noexcept override { return "zarn::auth::meta::InvalidRefreshTokenException"; }
};

}  // namespace zarn::auth::meta
