/*
 * Checks the exception types through the helpers that read a stored exception_ptr: its type name,
 * its message and its innermost cause. It also checks that derived types can be caught as their
 * bases.
 */
#include "platform/base/errors.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace plat {
namespace {

TEST(Errors, NameTheirTypeForMessages) {
    struct Case {
        std::exception_ptr error;
        std::string type;
        std::string message;
    };
    // ArgumentNullException adds the parameter name to a default or a given text. The last row is
    // a standard exception from outside the plat types, which the helpers must also be able to
    // name.
    const Case cases[] = {
        {std::make_exception_ptr(InvalidOperationException("bad state")), "plat::InvalidOperationException",
         "bad state"},
        {std::make_exception_ptr(FileNotFoundException("/data/profile")), "plat::FileNotFoundException",
         "Could not find file '/data/profile'."},
        {std::make_exception_ptr(ArgumentNullException("services")), "plat::ArgumentNullException",
         "Value cannot be null. (Parameter 'services')"},
        {std::make_exception_ptr(ArgumentNullException("dataContainer", "DataOwner is null")),
         "plat::ArgumentNullException", "DataOwner is null (Parameter 'dataContainer')"},
        {std::make_exception_ptr(TaskCanceledException()), "plat::TaskCanceledException", "A task was canceled."},
        {std::make_exception_ptr(std::runtime_error("outside")), "std::runtime_error", "outside"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(type_name_of(c.error), c.type);
        EXPECT_EQ(message_of(c.error), c.message);
    }
}

TEST(Errors, DerivedTypesAreCaughtAsTheirBases) {
    try {
        throw TaskCanceledException();
    } catch (const OperationCanceledException& e) {
        // Caught by reference, so the object is not sliced and still gives its derived name.
        EXPECT_EQ(e.type_name(), "plat::TaskCanceledException");
    }
    try {
        throw FileNotFoundException("x");
    } catch (const IOException& e) {
        // The downcast is valid because the object thrown just above is a FileNotFoundException.
        EXPECT_EQ(static_cast<const FileNotFoundException&>(e).path(), "x");
    }
}

TEST(Errors, BaseExceptionIsTheInnermostCause) {
    // Built from the inside out, since each exception takes its cause when it is made.
    auto root = std::make_exception_ptr(FormatException("bad digit"));
    auto middle = std::make_exception_ptr(InvalidOperationException("load failed", root));
    auto outer = std::make_exception_ptr(Exception("start-up failed", middle));
    EXPECT_EQ(type_name_of(base_exception(outer)), "plat::FormatException");
    // An exception without a cause is its own base, returned as the same pointer, and null gives
    // null.
    EXPECT_EQ(base_exception(root), root);
    EXPECT_EQ(base_exception(nullptr), nullptr);
}

}  // namespace
}  // namespace plat
