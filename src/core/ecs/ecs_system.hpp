#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/ecs/systems.hpp"

namespace zarn::common {

// Who a system class is: identity for ordering lookups, names for messages.
struct EcsSystemClass {
    const std::type_info* Key = nullptr;
    std::string_view Name;      // without namespace
    std::string QualifiedName;  // namespace::Name
};

template <class T>
concept NamedSystemClass = requires {
    { T::ClassName } -> std::convertible_to<std::string_view>;
};

template <NamedSystemClass T>
const EcsSystemClass& SystemClassOf() {
    static const EcsSystemClass info = [] {
        std::string_view ns = "zarn::tubeway2";
        if constexpr (requires { T::ClassNamespace; }) ns = T::ClassNamespace;
        return EcsSystemClass{
            &typeid(T), T::ClassName,
            ns.empty() ? std::string(T::ClassName) : std::string(ns) + "::" + std::string(T::ClassName)};
    }();
    return info;
}

// Ordering declarations of a system class: it runs before / after the system of the named class
// in the same group. The class is referenced lazily so two classes may name each other.
struct EcsRunBefore {
    const EcsSystemClass& (*System)() = nullptr;
    bool Required = true;
    template <NamedSystemClass T>
    static EcsRunBefore Of(bool required = true) {
        return {&SystemClassOf<T>, required};
    }
};

struct EcsRunAfter {
    const EcsSystemClass& (*System)() = nullptr;
    bool Required = true;
    template <NamedSystemClass T>
    static EcsRunAfter Of(bool required = true) {
        return {&SystemClassOf<T>, required};
    }
};

struct EcsSystemOrdering {
    std::vector<EcsRunBefore> RunBefore;
    std::vector<EcsRunAfter> RunAfter;
};

// Every game system: a framework system that knows its class and its ordering declarations.
class IEcsSystem : public plat::ecs::ISystem {
public:
    virtual const EcsSystemClass& SystemClass() const = 0;
    virtual const EcsSystemOrdering& Ordering() const;
};

// Base of a game system class Self, which declares
//     static constexpr std::string_view ClassName = "PlayerMoveStep";
// and optionally ClassNamespace (default "zarn::tubeway2") and
//     static EcsSystemOrdering RunOrder() { return {{EcsRunBefore::Of<PlayerMoveStep>()}, {}}; }
template <class Self>
class EcsSystem : public IEcsSystem {
public:
    std::string_view system_name() const override { return Self::ClassName; }
    const EcsSystemClass& SystemClass() const override { return SystemClassOf<Self>(); }
    const EcsSystemOrdering& Ordering() const override {
        if constexpr (requires { Self::RunOrder(); }) {
            static const EcsSystemOrdering ordering = Self::RunOrder();
            return ordering;
        } else {
            return IEcsSystem::Ordering();
        }
    }
};

}  // namespace zarn::common
