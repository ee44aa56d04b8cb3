/*
 * Resolves a class name to its registered NativeClass once, at construction, and forwards later
 * calls to that object. The shared pointer keeps it alive even if the name is registered anew.
 */
#include "platform/native/java_class.hpp"

#include "platform/native/native_runtime.hpp"

namespace plat::native {

JavaClass::JavaClass(std::string name) : JavaClass(NativeRuntime::current(), std::move(name)) {}

// The lookup reads name_, which therefore has to be declared before class_.
JavaClass::JavaClass(NativeRuntime& runtime, std::string name)
    : name_(std::move(name)), class_(runtime.find_class(name_)) {
    if (!class_) throw JavaException("java.lang.ClassNotFoundException: " + name_);
}

JavaValue JavaClass::call_static(std::string_view method, const JavaArgs& args) const {
    return class_->call_static(method, args);
}

JavaValue JavaClass::get_static(std::string_view field) const { return class_->get_static(field); }

JavaObjectRef JavaClass::new_object(const JavaArgs& args) const {
    JavaObjectRef made = class_->construct(args);
    // A null from construct becomes an exception here, so callers can use the result without a
    // null check.
    if (!made) throw JavaException("java.lang.InstantiationException: " + name_);
    return made;
}

}  // namespace plat::native
