/*
 * Unpacks bridge values strictly by the alternative they hold, and reports a mismatch as a
 * Java-style ClassCastException.
 */
#include "platform/native/java_value.hpp"

#include <array>

namespace plat::native {

namespace {
std::string_view kind_of(const JavaValue& value) {
    // The names are in the order of JavaValue's alternatives, as index() selects them: a
    // std::int32_t has index 2, "int". A new alternative needs its name at the same position.
    static constexpr std::array<std::string_view, 5> kKinds = {"void", "boolean", "int", "java.lang.String",
                                                               "java.lang.Object"};
    return kKinds[value.index()];
}

[[noreturn]] void cast_failure(const JavaValue& value, std::string_view wanted) {
    throw JavaException("java.lang.ClassCastException: " + std::string(kind_of(value)) + " cannot be cast to " +
                        std::string(wanted));
}
}  // namespace

JavaObjectRef as_object(const JavaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    if (const auto* object = std::get_if<JavaObjectRef>(&value)) return *object;
    cast_failure(value, "java.lang.Object");
}

// Nothing is converted: a boolean is refused, and a string gives "java.lang.String cannot be cast
// to int".
std::int32_t as_int(const JavaValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    cast_failure(value, "int");
}

}  // namespace plat::native
