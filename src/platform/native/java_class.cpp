#include "platform/native/java_class.hpp"

#include "platform/native/native_runtime.hpp"

namespace plat::native {

JavaClass::JavaClass(std::string name) : JavaClass(NativeRuntime::current(), std::move(name)) {}

JavaClass::JavaClass(NativeRuntime& runtime, std::string name)
    : name_(std::move(name)), class_(runtime.find_class(name_)) {
    if (!class_) throw JavaException("java.lang.ClassNotFoundException: " + name_);
}

JavaValue JavaClass::call_static(std::string_view method, const JavaArgs& args) const {
    return class_->call_static(method, args);
}

}  // namespace plat::native
