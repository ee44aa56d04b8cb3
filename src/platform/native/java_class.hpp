#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/native/java_value.hpp"
#include "platform/native/native_class.hpp"

namespace plat::native {

class NativeRuntime;

// A registered native class, found by name as the game's bridge code finds the native helpers.
// JavaException "java.lang.ClassNotFoundException: <name>" when no class of that name is
// registered.
class JavaClass {
public:
    // On the current engine's runtime.
    explicit JavaClass(std::string name);
    JavaClass(NativeRuntime& runtime, std::string name);

    const std::string& name() const noexcept { return name_; }
    JavaValue call_static(std::string_view method, const JavaArgs& args = {}) const;
    JavaValue get_static(std::string_view field) const;
    // A new object of the class (its constructor with these arguments).
    JavaObjectRef new_object(const JavaArgs& args = {}) const;

private:
    std::string name_;
    std::shared_ptr<NativeClass> class_;
};

}  // namespace plat::native
