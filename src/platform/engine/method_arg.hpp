#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/object.hpp"

namespace plat {

class SceneObject;

// The one optional argument of a method called by name (authored listeners, animation events,
// messages): nothing, a bool, an int, a float, a string or an object.
class MethodArg {
public:
    enum class Kind { Empty, Bool, Int, Float, String, Object };

    MethodArg() = default;
    MethodArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    MethodArg(I v) : kind_(Kind::Int), int_(static_cast<int>(v)) {}
    template <std::floating_point F>
    MethodArg(F v) : kind_(Kind::Float), float_(static_cast<float>(v)) {}
    MethodArg(const char* v) : kind_(Kind::String), string_(v ? v : "") {}
    MethodArg(std::string v) : kind_(Kind::String), string_(std::move(v)) {}
    MethodArg(std::string_view v) : kind_(Kind::String), string_(v) {}
    MethodArg(std::nullptr_t) : kind_(Kind::Object) {}
    MethodArg(Handle<Object> v) : kind_(Kind::Object), object_(std::move(v)) {}
    template <class T>
        requires std::is_base_of_v<Object, T>
    MethodArg(T* v) : kind_(Kind::Object), object_(Handle<Object>(static_cast<Object*>(v))) {}

    Kind kind() const noexcept { return kind_; }
    bool empty() const noexcept { return kind_ == Kind::Empty; }

    bool as_bool() const noexcept { return int_ != 0; }
    int as_int() const noexcept { return int_; }
    float as_float() const noexcept { return float_; }
    const std::string& as_string() const noexcept { return string_; }
    // Null when none or gone.
    Object* as_object() const noexcept { return object_.try_get(); }
    const Handle<Object>& object_handle() const noexcept { return object_; }

    friend bool operator==(const MethodArg& a, const MethodArg& b) {
        return a.kind_ == b.kind_ && a.int_ == b.int_ && a.float_ == b.float_ && a.string_ == b.string_ &&
               a.object_ == b.object_;
    }

private:
    Kind kind_ = Kind::Empty;
    int int_ = 0;
    float float_ = 0.0f;
    std::string string_;
    Handle<Object> object_;
};

std::string_view enum_name(MethodArg::Kind kind);

// Calls the registered method `method` on target, through the type registry of target's engine
// (or the current engine's). False when target's type has no such method. InvalidOperationException
// without an engine; the method's own exceptions pass through.
bool call_method(Object& target, std::string_view method, const MethodArg& arg = {});

// Calls the registered method `method` on every component of the object that has one, in
// component order. Returns how many were called.
std::size_t send_message(SceneObject& object, std::string_view method, const MethodArg& arg = {});

}  // namespace plat
