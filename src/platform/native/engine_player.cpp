/*
 * Provides the Android objects that native helpers expect to find: get_static hands out one
 * activity, and calling getApplicationContext on that yields the context. Both are created with
 * the class and stay the same objects for its lifetime. Any other method call ends in a
 * NoSuchMethodError exception.
 */
#include "platform/native/engine_player.hpp"

#include <string>

#include "platform/native/java_object.hpp"

namespace plat::native {

namespace {

[[noreturn]] void no_method(std::string_view owner, std::string_view method) {
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(owner) + "." + std::string(method));
}

class ApplicationContext final : public JavaObject {
public:
    std::string_view class_name() const override { return EnginePlayerClass::kContextClass; }
    JavaValue call(std::string_view method, const JavaArgs& /*args*/) override {
        no_method(EnginePlayerClass::kContextClass, method);
    }
};

// Holds its context weakly: the player class owns both, and the activity never keeps the
// context alive by itself.
class Activity final : public JavaObject {
public:
    explicit Activity(std::weak_ptr<JavaObject> context) : context_(std::move(context)) {}
    std::string_view class_name() const override { return EnginePlayerClass::kActivityClass; }
    JavaValue call(std::string_view method, const JavaArgs& args) override {
        // lock() gives a null reference once the context is destroyed, so an activity that
        // outlives the player class answers with a null object, not an exception.
        if (method == "getApplicationContext" && args.empty()) return context_.lock();
        no_method(EnginePlayerClass::kActivityClass, method);
    }

private:
    std::weak_ptr<JavaObject> context_;
};

}  // namespace

// The activity is built from context_, so context_ must stay declared before activity_ in the
// class: members are initialised in declaration order.
EnginePlayerClass::EnginePlayerClass()
    : context_(std::make_shared<ApplicationContext>()), activity_(std::make_shared<Activity>(context_)) {}

JavaValue EnginePlayerClass::call_static(std::string_view method, const JavaArgs& /*args*/) {
    no_method(kClassName, method);
}

JavaValue EnginePlayerClass::get_static(std::string_view field) {
    if (field == kCurrentActivity) return activity_;
    return NativeClass::get_static(field);
}

}  // namespace plat::native
