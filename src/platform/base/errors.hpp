/*
 * Defines a hierarchy of failure types on top of std::exception, each with a message and some with
 * an inner failure. Each class overrides type_name, so reporting code gets the right name through
 * a base reference without RTTI names. The free functions extend this to exceptions of other kinds
 * and walk the chain of inner failures.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace plat {

// The failure types the game's code throws and reports. Messages such as
// "Exception in bootstrap: {0}: {1}" need each failure's type name.
class Exception : public std::exception {
public:
    // To wrap a failure being handled, pass std::current_exception() as inner.
    explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr);

    // The pointer belongs to this object and is valid only while it lives.
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }
    // Null when this failure wraps nothing.
    std::exception_ptr inner() const noexcept { return inner_; }
    // A subclass that does not override this reports the name of its nearest base. The view should
    // refer to text that outlives the exception, as these literals do.
    virtual std::string_view type_name() const noexcept { return "plat::Exception"; }

private:
    std::string message_;
    // Shared ownership: the inner failure lives at least as long as this one.
    std::exception_ptr inner_;
};

// Its constructor takes no inner failure, so inner() is null for this type and for the two derived
// from it.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message = "Value does not fall within the expected range.",
                               std::string param = {});
    // The bare name, also worked into message(); empty when none was given.
    const std::string& param_name() const noexcept { return param_; }
    std::string_view type_name() const noexcept override { return "plat::ArgumentException"; }

private:
    std::string param_;
};

// Catching ArgumentException catches this as well, so a handler for this type must come first.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string param);
    // The parameter name comes first here, the reverse of ArgumentException; both are strings, so
    // swapped arguments still compile.
    ArgumentNullException(std::string param, std::string message);
    std::string_view type_name() const noexcept override { return "plat::ArgumentNullException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    // An empty message selects a standard text, and the parameter name is appended in either case.
    explicit ArgumentOutOfRangeException(std::string param, std::string message = {});
    std::string_view type_name() const noexcept override { return "plat::ArgumentOutOfRangeException"; }
};

// Inherits the base constructors, so it can carry both a message and an inner failure.
class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::InvalidOperationException"; }
};

class NotImplementedException : public Exception {
public:
    // Accepts a message only, so this type cannot wrap another failure.
    explicit NotImplementedException(std::string message = "The method or operation is not implemented.")
        : Exception(std::move(message)) {}
    std::string_view type_name() const noexcept override { return "plat::NotImplementedException"; }
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::NotSupportedException"; }
};

class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::KeyNotFoundException"; }
};

class IndexOutOfRangeException : public Exception {
public:
    explicit IndexOutOfRangeException(std::string message = "Index was outside the bounds of the array.")
        : Exception(std::move(message)) {}
    std::string_view type_name() const noexcept override { return "plat::IndexOutOfRangeException"; }
};

// Base for input and output failures; a handler for it also receives FileNotFoundException.
class IOException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::IOException"; }
};

class FileNotFoundException : public IOException {
public:
    // Takes the path, not a message: "a.txt" gives "Could not find file 'a.txt'."
    explicit FileNotFoundException(std::string path);
    const std::string& path() const noexcept { return path_; }
    std::string_view type_name() const noexcept override { return "plat::FileNotFoundException"; }

private:
    std::string path_;
};

class FormatException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::FormatException"; }
};

class OverflowException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::OverflowException"; }
};

class TimeoutException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::TimeoutException"; }
};

// Lets callers tell a cancelled operation from a failed one by type; it holds a message but no
// inner failure.
class OperationCanceledException : public Exception {
public:
    explicit OperationCanceledException(std::string message = "The operation was canceled.")
        : Exception(std::move(message)) {}
    std::string_view type_name() const noexcept override { return "plat::OperationCanceledException"; }
};

// Derived from the operation type, so one handler for OperationCanceledException covers both.
class TaskCanceledException : public OperationCanceledException {
public:
    explicit TaskCanceledException(std::string message = "A task was canceled.")
        : OperationCanceledException(std::move(message)) {}
    std::string_view type_name() const noexcept override { return "plat::TaskCanceledException"; }
};

// Calling into an engine object that has been destroyed.
class MissingObjectException : public Exception {
public:
    using Exception::Exception;
    // Each override spells its name by hand, so renaming a class means changing its literal too.
    std::string_view type_name() const noexcept override { return "plat::MissingObjectException"; }
};

// The type name of any failure: our own types name themselves, others fall back to the
// demangled C++ name.
std::string type_name_of(const std::exception& e);
// A null pointer gives an empty name, and a thrown object outside std::exception gives "unknown".
std::string type_name_of(const std::exception_ptr& e);
// Covers the outermost failure only; inner messages have to be gathered by following inner().
std::string message_of(const std::exception_ptr& e);

// Follows the chain of inner failures to the one that started it.
std::exception_ptr base_exception(std::exception_ptr e);

}  // namespace plat
