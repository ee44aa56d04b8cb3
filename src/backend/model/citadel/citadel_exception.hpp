#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/errors.hpp"

// The failures of the gamedata-service client. Callers tell the cases apart by type: a
// NotfoundException is a silent miss, a ValidationException a damaged or refused copy.
namespace zarn::citadel {

// Also raised for update steps taken in the wrong order.
class CitadelException : public plat::Exception {
public:
    explicit CitadelException(std::string message, std::exception_ptr inner = nullptr)
        : plat::Exception(std::move(message), std::move(inner)) {}
    std::string_view type_name() const noexcept override { return "zarn::citadel::CitadelException"; }
};

// Data that cannot be had, such as shipped gamedata that is not there.
class UnavailableException : public CitadelException {
public:
    explicit UnavailableException(std::string message, std::exception_ptr inner = nullptr)
        : CitadelException(std::move(message), std::move(inner)) {}
    std::string_view type_name() const noexcept override { return "zarn::citadel::UnavailableException"; }
};

// Not in the store, not shipped, or unknown to the service (403, 404).
class NotfoundException : public UnavailableException {
public:
    explicit NotfoundException(std::string message, std::exception_ptr inner = nullptr)
        : UnavailableException(std::move(message), std::move(inner)) {}
    std::string_view type_name() const noexcept override { return "zarn::citadel::NotfoundException"; }
};

// A record that fails its validity rule, bytes whose SHA-1 is not the expected one, or a name
// that may not be used.
class ValidationException : public UnavailableException {
public:
    explicit ValidationException(std::string message) : UnavailableException(std::move(message)) {}
    std::string_view type_name() const noexcept override { return "zarn::citadel::ValidationException"; }
};

// Malformed JSON; the message is the parser's.
class ParsingException : public CitadelException {
public:
    explicit ParsingException(std::exception_ptr inner) : CitadelException(plat::message_of(inner), inner) {}
    std::string_view type_name() const noexcept override { return "zarn::citadel::ParsingException"; }
};

}  // namespace zarn::citadel
