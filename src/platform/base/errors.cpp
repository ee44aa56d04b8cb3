/*
 * Builds the messages of the failure types and inspects failures held as exception pointers.
 * Names, messages and inner failures are read by rethrowing the pointer and catching it by type.
 * Our own types report their name through a virtual call, while other standard exceptions go
 * through the ABI's demangler.
 */
#include "platform/base/errors.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace plat {

Exception::Exception(std::string message, std::exception_ptr inner)
    : message_(std::move(message)), inner_(std::move(inner)) {}

// "Bad value" with param "x" becomes "Bad value (Parameter 'x')". The base is initialised before
// param_, so param is still intact when the message is built.
ArgumentException::ArgumentException(std::string message, std::string param)
    : Exception(param.empty() ? std::move(message) : message + " (Parameter '" + param + "')"),
      param_(std::move(param)) {}

ArgumentNullException::ArgumentNullException(std::string param)
    : ArgumentException("Value cannot be null.", std::move(param)) {}

ArgumentNullException::ArgumentNullException(std::string param, std::string message)
    : ArgumentException(std::move(message), std::move(param)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string param, std::string message)
    : ArgumentException(
          message.empty() ? "Specified argument was out of the range of valid values." : std::move(message),
          std::move(param)) {}

// The message reads path before path_ takes it over, because bases are initialised first.
FileNotFoundException::FileNotFoundException(std::string path)
    : IOException("Could not find file '" + path + "'."), path_(std::move(path)) {}

std::string type_name_of(const std::exception& e) {
    if (auto* own = dynamic_cast<const Exception*>(&e)) return std::string(own->type_name());
    const char* raw = typeid(e).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    // Falls back to the raw mangled name when demangling fails.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

std::string type_name_of(const std::exception_ptr& e) {
    if (!e) return {};
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return type_name_of(ex);
    } catch (...) {
        // Something that does not derive from std::exception was thrown, such as an int;
        // message_of gives an empty text for it.
        return "unknown";
    }
}

std::string message_of(const std::exception_ptr& e) {
    if (!e) return {};
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return {};
    }
}

std::exception_ptr base_exception(std::exception_ptr e) {
    while (e) {
        try {
            std::rethrow_exception(e);
        } catch (const Exception& ex) {
            // The last failure without an inner one is the root. For A holding B holding C, the
            // loop returns C.
            if (!ex.inner()) return e;
            e = ex.inner();
        } catch (...) {
            // A foreign exception has no inner failure to follow, so it ends the chain.
            return e;
        }
    }
    // Reached only when the pointer passed in was null.
    return e;
}

}  // namespace plat
