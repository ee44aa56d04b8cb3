#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/errors.hpp"

namespace plat::native {

class JavaObject;
using JavaObjectRef = std::shared_ptr<JavaObject>;

// A value passed across the bridge: nothing (void, or a null object), a boolean, an int, a
// string or an object.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::string, JavaObjectRef>;
using JavaArgs = std::vector<JavaValue>;

// A failure on the native side, named as the runtime names it:
// "java.lang.ClassNotFoundException: com.example.Helper".
class JavaException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::native::JavaException"; }
};

// The value as that kind; JavaException ("java.lang.ClassCastException: ...") for another kind.
// as_object gives null for nothing.
JavaObjectRef as_object(const JavaValue& value);
std::int32_t as_int(const JavaValue& value);

}  // namespace plat::native
