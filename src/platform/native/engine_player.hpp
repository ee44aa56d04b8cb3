#pragma once

#include <memory>
#include <string_view>

#include "platform/native/java_value.hpp"
#include "platform/native/native_class.hpp"

namespace plat::native {

// The engine's own player class on the Android side, which every native runtime has: its static
// field kCurrentActivity is the activity the game runs in, whose getApplicationContext() gives the
// application context that native helpers take.
class EnginePlayerClass final : public NativeClass {
public:
    static constexpr std::string_view kClassName = "plat.engine.EnginePlayer";
    static constexpr std::string_view kCurrentActivity = "currentActivity";
    static constexpr std::string_view kActivityClass = "android.app.Activity";
    static constexpr std::string_view kContextClass = "android.content.Context";

    EnginePlayerClass();

    JavaValue call_static(std::string_view method, const JavaArgs& args) override;
    JavaValue get_static(std::string_view field) override;

    // The objects themselves, so a test can tell whether a caller still holds them.
    const JavaObjectRef& activity() const noexcept { return activity_; }
    const JavaObjectRef& application_context() const noexcept { return context_; }

private:
    JavaObjectRef context_;
    JavaObjectRef activity_;
};

}  // namespace plat::native
