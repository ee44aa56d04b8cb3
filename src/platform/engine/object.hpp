#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/base/errors.hpp"
#include "platform/base/type_name.hpp"

namespace plat {

// 32-bit, unique and never reused in a process: positive for scene objects and components,
// negative for assets.
using InstanceId = std::int32_t;

class Object;
template <class T>
class TypeBuilder;

namespace detail {
// Outlives its object so that weak handles can tell "gone" from "alive".
struct ObjectBlock {
    Object* object = nullptr;
    InstanceId id = 0;
};
[[noreturn]] void throw_missing(bool none, std::string_view type);
}  // namespace detail

// Base of everything the engine names and tracks: scene objects, components, assets.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId instance_id() const noexcept { return block_->id; }
    const std::string& name() const noexcept { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // False once the object's destruction has run (scene objects: at the end of the frame in
    // which destroy() was called, not at the call).
    bool alive() const noexcept { return block_->object != nullptr; }

    const std::shared_ptr<const detail::ObjectBlock>& block() const noexcept { return const_block_; }

protected:
    enum class IdKind { Scene, Asset };
    explicit Object(std::string name = {}, IdKind kind = IdKind::Scene);
    // Handles report the object gone from here on.
    void mark_gone() noexcept { block_->object = nullptr; }

private:
    friend class Engine;
    friend class SceneObject;
    std::shared_ptr<detail::ObjectBlock> block_;
    std::shared_ptr<const detail::ObjectBlock> const_block_;
    std::string name_;
};

// A weak reference to an engine object. None by default; gone once the object's destruction
// ran. get() throws MissingObjectException for both; operator bool says whether it is alive.
template <class T>
class Handle {
public:
    Handle() noexcept = default;
    Handle(std::nullptr_t) noexcept {}
    // T may be incomplete where a Handle<T> member is declared (a type referring to itself).
    Handle(T* object) : ptr_(object) {
        static_assert(std::is_base_of_v<Object, T>, "Handle<T> needs T derived from plat::Object");
        if (object) block_ = object->block();
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : block_(other.block_), ptr_(other.ptr_) {}

    T& get() const {
        if (!block_ || !block_->object) detail::throw_missing(!block_, type_name<T>());
        return *ptr_;
    }
    T* try_get() const noexcept { return block_ && block_->object ? ptr_ : nullptr; }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    explicit operator bool() const noexcept { return block_ && block_->object; }
    // Refers to some object, alive or gone.
    bool is_set() const noexcept { return block_ != nullptr; }
    InstanceId instance_id() const noexcept { return block_ ? block_->id : 0; }
    void reset() noexcept {
        block_.reset();
        ptr_ = nullptr;
    }

    template <class U>
    friend bool operator==(const Handle& a, const Handle<U>& b) noexcept {
        return a.identity() == b.identity();
    }
    const void* identity() const noexcept { return block_.get(); }

private:
    template <class U>
    friend class Handle;
    std::shared_ptr<const detail::ObjectBlock> block_;
    T* ptr_ = nullptr;
};

}  // namespace plat

template <class T>
struct std::hash<plat::Handle<T>> {
    std::size_t operator()(const plat::Handle<T>& h) const noexcept { return std::hash<const void*>{}(h.identity()); }
};
