/*
 * Gives a system pointer-like members that its group fills. Each slot registers with the owning
 * system when constructed; Systems::inject() later calls the slot's own inject(), which looks up a
 * world, pool, filter, shared object or custom object and keeps its address, or lets an InjectData
 * value fill itself. Reads go through get(), whose failure names the owning system. The addresses
 * are not owning, so what they point to must outlive the slot's use.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ecs/systems.hpp"
#include "platform/ecs/type_id.hpp"
#include "platform/ecs/world.hpp"

namespace plat::ecs {

// Slots are members of a system, constructed with the system's `this`:
//     InjectPool<Position> _positions{this};
//     InjectFilter<Inc<Position, Speed>, Exc<Dead>> _moving{this, "ui"};
// Each reads as a pointer to what it holds; reading one before inject() throws.

class InjectWorld final : public InjectSlot {
public:
    // The name is only stored here and is resolved in inject(), so a named world may join the
    // group after the system is built, as long as it does so before injection.
    explicit InjectWorld(ISystem* owner, std::string_view world_name = {})
        : InjectSlot(owner), world_name_(world_name) {}

    World& get() const {
        if (!world_) [[unlikely]]
            throw_not_injected("InjectWorld");
        return *world_;
    }
    World& operator*() const { return get(); }
    World* operator->() const { return &get(); }

    void inject(Systems& systems, std::span<const InjectObject>) override {
        // An unknown name throws inside resolve_world, before the assignment, so world_ keeps the
        // value it had.
        world_ = &resolve_world(systems, world_name_);
    }

private:
    std::string world_name_;
    World* world_ = nullptr;
};

template <Component T>
class InjectPool final : public InjectSlot {
public:
    explicit InjectPool(ISystem* owner, std::string_view world_name = {})
        : InjectSlot(owner), world_name_(world_name) {}

    Pool<T>& get() const {
        if (!pool_) [[unlikely]]
            throw_not_injected("InjectPool", type_name<T>());
        return *pool_;
    }
    Pool<T>& operator*() const { return get(); }
    Pool<T>* operator->() const { return &get(); }

    void inject(Systems& systems, std::span<const InjectObject>) override {
        // The address can be kept because the world holds its pools through unique_ptr: adding
        // more pools moves none of them.
        pool_ = &resolve_world(systems, world_name_).template pool<T>();
    }

private:
    std::string world_name_;
    Pool<T>* pool_ = nullptr;
};

template <class IncList, class ExcList = Exc<>>
class InjectFilter;

template <class... I, class... E>
class InjectFilter<Inc<I...>, Exc<E...>> final : public InjectSlot {
    // Catches at compile time what World::filter() would reject with an exception for an empty
    // include list.
    static_assert(sizeof...(I) > 0, "a filter needs at least one included component");

public:
    explicit InjectFilter(ISystem* owner, std::string_view world_name = {}, int capacity = 512)
        : InjectSlot(owner), world_name_(world_name), capacity_(capacity) {}

    Filter& get() const {
        if (!filter_) [[unlikely]]
            throw_not_injected("InjectFilter");
        return *filter_;
    }
    Filter& operator*() const { return get(); }
    Filter* operator->() const { return &get(); }
    Filter::Iterator begin() const { return get().begin(); }
    // Touches no filter, so it cannot fail; in a range-for it is begin() that throws when the slot
    // is still empty.
    Filter::Sentinel end() const noexcept { return {}; }

    void inject(Systems& systems, std::span<const InjectObject>) override {
        // Slots that ask one world for the same component sets share one Filter, and so its locks
        // as well. capacity_ counts only for the request that creates the filter; later requests
        // get the existing one as it is.
        filter_ = &resolve_world(systems, world_name_).filter(make_mask(Inc<I...>{}, Exc<E...>{}), capacity_);
    }

private:
    std::string world_name_;
    int capacity_;
    Filter* filter_ = nullptr;
};

// The group's shared object, checked to be an S.
template <class S>
class InjectShared final : public InjectSlot {
public:
    explicit InjectShared(ISystem* owner) : InjectSlot(owner) {}

    S& get() const {
        if (!shared_) [[unlikely]]
            throw_not_injected("InjectShared", type_name<S>());
        return *shared_;
    }
    S& operator*() const { return get(); }
    S* operator->() const { return &get(); }

    void inject(Systems& systems, std::span<const InjectObject>) override {
        S* shared = nullptr;
        // shared<S>() throws on a type mismatch without knowing who asked; passing the text
        // through fail() puts the system's name in front of it.
        try {
            shared = systems.shared<S>();
        } catch (const std::exception& e) {
            fail(e.what());
        }
        // Null here means that the group was given no shared object at all, since a wrong type has
        // already thrown.
        if (!shared) fail_no_shared(type_name<S>());
        shared_ = shared;
    }

private:
    S* shared_ = nullptr;
};

// A custom object given to inject() under exactly the type T.
template <class T>
class InjectCustom final : public InjectSlot {
public:
    explicit InjectCustom(ISystem* owner) : InjectSlot(owner) {}

    T& get() const {
        if (!object_) [[unlikely]]
            throw_not_injected("InjectCustom", type_name<T>());
        return *object_;
    }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }

    void inject(Systems&, std::span<const InjectObject> customs) override {
        for (const InjectObject& object : customs) {
            // Matches the exact type only: custom(derived) does not serve an InjectCustom<Base>,
            // while custom<Base>(derived) does. The cast back from void* depends on this, as it
            // adjusts no base-class offset.
            if (object.type == type_id<T>()) {
                object_ = static_cast<T*>(object.object);
                return;
            }
        }
        fail_no_custom(type_name<T>());
    }

private:
    T* object_ = nullptr;
};

// A value of the system's own that fills itself from the group: T::fill(Systems&).
template <class T>
    requires requires(T& value, Systems& systems) { value.fill(systems); }
// Unlike the other slots this one owns what it hands out, so a flag instead of a null pointer
// tells whether it was filled, and a const slot gives only const access.
class InjectData final : public InjectSlot {
public:
    explicit InjectData(ISystem* owner) : InjectSlot(owner) {}

    T& get() {
        if (!filled_) [[unlikely]]
            throw_not_injected("InjectData", type_name<T>());
        return value_;
    }
    const T& get() const {
        if (!filled_) [[unlikely]]
            throw_not_injected("InjectData", type_name<T>());
        return value_;
    }
    T& operator*() { return get(); }
    const T& operator*() const { return get(); }
    T* operator->() { return &get(); }
    const T* operator->() const { return &get(); }

    void inject(Systems& systems, std::span<const InjectObject>) override {
        value_.fill(systems);
        // Set after fill() returns, so if the first fill throws, get() goes on refusing the
        // half-filled value.
        filled_ = true;
    }

private:
    T value_{};
    bool filled_ = false;
};

}  // namespace plat::ecs
