#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ecs/type_id.hpp"
#include "platform/ecs/world.hpp"

namespace plat::ecs {

class ISystem;
class Systems;

// An object handed to Systems::inject() for InjectCustom<T> slots, matched by exact type.
struct InjectObject {
    int type = 0;
    std::string_view type_name;
    void* object = nullptr;
};

// custom(obj) offers obj under its own type; custom<Base>(derived) under a chosen one.
template <class T>
InjectObject custom(T& object) noexcept {
    return InjectObject{type_id<T>(), type_name<T>(),
                        const_cast<void*>(static_cast<const volatile void*>(std::addressof(object)))};
}

// A member of a system that the group fills during inject(). It registers with its owner on
// construction, which is why every slot takes the owning system's `this`.
class InjectSlot {
public:
    InjectSlot(const InjectSlot&) = delete;
    InjectSlot& operator=(const InjectSlot&) = delete;
    virtual ~InjectSlot();

    ISystem& owner() const noexcept { return *owner_; }
    virtual void inject(Systems& systems, std::span<const InjectObject> customs) = 0;

protected:
    explicit InjectSlot(ISystem* owner);

    // The group's world of that name (empty: the default one); an unknown name fails.
    World& resolve_world(Systems& systems, std::string_view world_name) const;
    // Throws InvalidOperationException prefixed with the owning system's name.
    [[noreturn]] void fail(std::string_view message) const;
    [[noreturn]] void throw_not_injected(std::string_view slot, std::string_view type = {}) const;
    [[noreturn]] void fail_no_shared(std::string_view type) const;
    [[noreturn]] void fail_no_custom(std::string_view type) const;

private:
    ISystem* owner_;
};

class IPreInit;
class IInit;
class IRun;
class IDestroy;
class IPostDestroy;

class ISystem {
public:
    ISystem() = default;
    ISystem(const ISystem&) = delete;
    ISystem& operator=(const ISystem&) = delete;
    virtual ~ISystem();

    virtual std::string_view system_name() const = 0;
    std::span<InjectSlot* const> inject_slots() const noexcept { return slots_; }

    // The optional roles this system has (null: not that one). Found with a cast per role on
    // the first ask and kept, since a class's roles never change and a system is asked by each
    // group and builder it is in. Not to be asked from a constructor.
    struct Roles {
        IPreInit* pre_init = nullptr;
        IInit* init = nullptr;
        IRun* run = nullptr;
        IDestroy* destroy = nullptr;
        IPostDestroy* post_destroy = nullptr;
    };
    const Roles& roles();

private:
    friend class InjectSlot;
    std::vector<InjectSlot*> slots_;
    Roles roles_;
    bool roles_found_ = false;
};

// The optional roles; a group calls only those a system inherits.
class IPreInit {
public:
    virtual ~IPreInit() = default;
    virtual void pre_init(Systems& systems) = 0;
};
class IInit {
public:
    virtual ~IInit() = default;
    virtual void init(Systems& systems) = 0;
};
class IRun {
public:
    virtual ~IRun() = default;
    virtual void run(Systems& systems) = 0;
};
class IDestroy {
public:
    virtual ~IDestroy() = default;
    virtual void destroy(Systems& systems) = 0;
};
class IPostDestroy {
public:
    virtual ~IPostDestroy() = default;
    virtual void post_destroy(Systems& systems) = 0;
};

// An ordered group of systems over a default world, optional named worlds and a shared object.
class Systems {
public:
    explicit Systems(World& world, void* shared = nullptr);
    // Remembers S so that shared<T>() can check the type asked for.
    template <class S>
        requires(!std::is_void_v<S>)
    Systems(World& world, S* shared) : Systems(world, const_cast<void*>(static_cast<const volatile void*>(shared))) {
        shared_type_ = type_id<S>();
        shared_type_name_ = type_name<S>();
    }
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;
    ~Systems();

    // Systems keep the order they are added in; one system object may be in several groups.
    Systems& add(std::shared_ptr<ISystem> system);
    Systems& add_world(std::string name, World& world);

    // Empty name: the default world. Unknown name: nullptr.
    World* world(std::string_view name = {}) const noexcept;

    // The shared object as S; null when there is none. Throws when it was given as another
    // type, or untyped (only shared<void>() reads an untyped one).
    template <class S>
    S* shared() const {
        if constexpr (std::is_void_v<S>) {
            return shared_;
        } else {
            if (!shared_) return nullptr;
            if (shared_type_ != type_id<S>()) throw_shared_mismatch(type_name<S>());
            return static_cast<S*>(shared_);
        }
    }

    // Fills every slot of every system; customs serve InjectCustom<T> slots.
    void inject(std::vector<InjectObject> customs = {});
    // Fixes the role lists; init() and run() do it when not done yet. No system can be
    // added after.
    void prepare();
    // Every pre_init in order, then every init in order. A group may be initialised again
    // (a state entered a second time); it is up to its systems to allow that.
    void init();
    // Every run in order; a group that only runs needs no init(). Throws when a system
    // returns with a filter still locked.
    void run();
    // Every destroy from last to first, then every post_destroy from last to first; then the
    // group lets go of its systems. A throwing system does not stop the others; the first
    // failure is rethrown at the end.
    void destroy();

    std::span<const std::shared_ptr<ISystem>> all_systems() const noexcept { return systems_; }
    std::span<IRun* const> run_systems() const noexcept { return run_; }
    bool is_prepared() const noexcept { return state_ == State::Prepared; }
    bool is_destroyed() const noexcept { return state_ == State::Destroyed; }

private:
    enum class State { Open, Prepared, Destroyed };

    [[noreturn]] void throw_shared_mismatch(std::string_view asked) const;
    int locked_filters() const noexcept;

    World* world_;
    void* shared_;
    int shared_type_ = 0;
    std::string_view shared_type_name_;
    std::vector<std::pair<std::string, World*>> named_worlds_;
    std::vector<World*> all_worlds_;

    std::vector<std::shared_ptr<ISystem>> systems_;
    std::vector<IPreInit*> pre_init_;
    std::vector<IInit*> init_;
    std::vector<IRun*> run_;
    std::vector<ISystem*> run_owners_;  // beside run_, for naming a failing system
    std::vector<IDestroy*> destroy_;
    std::vector<IPostDestroy*> post_destroy_;
    State state_ = State::Open;
};

}  // namespace plat::ecs
