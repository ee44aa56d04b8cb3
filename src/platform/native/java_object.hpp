#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/native/java_value.hpp"

namespace plat::native {

// An object on the native side: a helper's instance, or a proxy the game handed over.
class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual std::string_view class_name() const = 0;
    // JavaException ("java.lang.NoSuchMethodError: ...") for a method the object does not have
    // or arguments it does not take.
    virtual JavaValue call(std::string_view method, const JavaArgs& args = {}) = 0;
};

// Implements a named native interface by calling back into the game: what the game passes where
// the native side wants a callback object. Calls arrive on whatever thread the native side calls
// from (a helper's own thread); nothing moves them. The handler's failures reach that caller.
class JavaProxy final : public JavaObject {
public:
    using Handler = std::function<JavaValue(std::string_view method, const JavaArgs& args)>;

    JavaProxy(std::string interface_name, Handler handler);
    static JavaObjectRef make(std::string interface_name, Handler handler);

    // The interface it implements.
    std::string_view class_name() const override { return interface_name_; }
    JavaValue call(std::string_view method, const JavaArgs& args = {}) override;

private:
    std::string interface_name_;
    Handler handler_;
};

}  // namespace plat::native
