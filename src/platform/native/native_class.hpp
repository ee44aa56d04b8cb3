#pragma once

#include <string>
#include <string_view>

#include "platform/native/java_value.hpp"

namespace plat::native {

// What a simulated native helper registers under its class name.
class NativeClass {
public:
    virtual ~NativeClass() = default;
    // JavaException ("java.lang.NoSuchMethodError: ...") for a method the class does not have.
    virtual JavaValue call_static(std::string_view method, const JavaArgs& args) = 0;
    // JavaException ("java.lang.NoSuchFieldError: ...") for a field the class does not have.
    virtual JavaValue get_static(std::string_view field) {
        throw JavaException("java.lang.NoSuchFieldError: " + std::string(field));
    }
    // A new instance; JavaException ("java.lang.NoSuchMethodError: <init>") when the class makes
    // none from these arguments.
    virtual JavaObjectRef construct(const JavaArgs& /*args*/) {
        throw JavaException("java.lang.NoSuchMethodError: <init>");
    }
};

}  // namespace plat::native
