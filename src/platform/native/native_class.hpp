#pragma once

#include <string_view>

#include "platform/native/java_value.hpp"

namespace plat::native {

// What a simulated native helper registers under its class name.
class NativeClass {
public:
    virtual ~NativeClass() = default;
    // JavaException ("java.lang.NoSuchMethodError: ...") for a method the class does not have.
    virtual JavaValue call_static(std::string_view method, const JavaArgs& args) = 0;
};

}  // namespace plat::native
