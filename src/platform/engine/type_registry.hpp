/*
 * Turns C++ types into run-time TypeInfo entries through templates, so that code holding only a
 * void* and a TypeInfo can load, clone, animate and call into an object. Each registration goes
 * through add(), which reports whether the entry is fresh. For classes, reflect_class then records
 * the base links and hands a TypeBuilder to T::reflect, which appends fields and methods. The
 * stored functions have T and the member pointer baked in and cast the void* back to T*, so
 * callers must pass the address of the T itself. Component, asset and polymorphic registration add
 * factories and the missing link to their root class.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/type_name.hpp"
#include "platform/engine/field_codec.hpp"
#include "platform/engine/reflection.hpp"

// Registration: what a module's register_types and the reflect() definitions include.
//
//     // coin_pickup.cpp
//     void CoinPickup::reflect(plat::TypeBuilder<CoinPickup>& t) {
//         t.field("Amount", &CoinPickup::Amount)
//          .field("Target", &CoinPickup::Target)            // Handle<Transform>: {"ref": 3}
//          .field("Speed", &CoinPickup::Speed, plat::Animatable)
//          .method("Collect", &CoinPickup::Collect);
//     }
//     // pickups/register_types.cpp
//     void pickups::register_types(plat::TypeRegistry& r) {
//         r.component<CoinPickup>("CoinPickup");
//         r.component<ScreenMain, UIScreen>("ScreenMain");  // UIScreen registered too
//         r.record<CoinPickupComponent>("CoinPickupComponent");
//         r.polymorphic<Condition, HasCoinsCondition>("HasCoinsCondition");
//     }
namespace plat {

namespace detail {

// Takes a member function pointer apart into class and parameter. The primary template has no
// body, so a signature outside the specializations below, such as one with two parameters, fails
// to compile. The const and noexcept forms inherit from the plain one.
template <class F>
struct MethodTraits;
template <class R, class C>
struct MethodTraits<R (C::*)()> {
    using Class = C;
    static constexpr int arity = 0;
};
template <class R, class C>
struct MethodTraits<R (C::*)() const> : MethodTraits<R (C::*)()> {};
template <class R, class C>
struct MethodTraits<R (C::*)() noexcept> : MethodTraits<R (C::*)()> {};
template <class R, class C>
struct MethodTraits<R (C::*)() const noexcept> : MethodTraits<R (C::*)()> {};
template <class R, class C, class P>
struct MethodTraits<R (C::*)(P)> {
    using Class = C;
    using Param = P;
    static constexpr int arity = 1;
};
template <class R, class C, class P>
struct MethodTraits<R (C::*)(P) const> : MethodTraits<R (C::*)(P)> {};
template <class R, class C, class P>
struct MethodTraits<R (C::*)(P) noexcept> : MethodTraits<R (C::*)(P)> {};
template <class R, class C, class P>
struct MethodTraits<R (C::*)(P) const noexcept> : MethodTraits<R (C::*)(P)> {};

// Being noreturn lets method_param end a branch with this call and no return value.
[[noreturn]] void throw_bad_method_arg(const MethodArg& arg, std::string_view wanted);

// Works out the parameter kind advertised in MethodInfo; its cases parallel the conversions in
// method_param, so change both together. The bool test must precede the integral one, because bool
// is itself an integral type and would be reported as Int. The assertion depends on P, so it fires
// only when an unsupported type is instantiated.
template <class P>
constexpr MethodInfo::Param param_kind() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, MethodArg>) return MethodInfo::Param::Any;
    else if constexpr (std::is_same_v<D, bool>) return MethodInfo::Param::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return MethodInfo::Param::Int;
    else if constexpr (std::is_floating_point_v<D>) return MethodInfo::Param::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return MethodInfo::Param::String;
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>)
        return MethodInfo::Param::Object;
    else static_assert(sizeof(P) == 0, "a method called by name takes no argument or one that a MethodArg converts to");
}

// The argument converted to the parameter; ArgumentException when it does not convert.
template <class D>
D method_param(const MethodArg& a) {
    using K = MethodArg::Kind;
    if constexpr (std::is_same_v<D, MethodArg>) {
        return a;
    } else if constexpr (std::is_same_v<D, bool>) {
        // Anything nonzero counts as true: Int 2 and Float 0.25 both give true, and an empty
        // argument gives false.
        switch (a.kind()) {
            case K::Empty: return false;
            case K::Bool:
            case K::Int: return a.as_int() != 0;
            case K::Float: return a.as_float() != 0.0f;
            default: throw_bad_method_arg(a, "a bool");
        }
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D> || std::is_floating_point_v<D>) {
        // Empty becomes zero. Float to integer drops the fraction, so 2.9 arrives as 2, and an
        // enum gets the enumerator with that value. No range check is made: Int 300 passed to an
        // 8-bit unsigned parameter arrives as 44.
        switch (a.kind()) {
            case K::Empty: return D{};
            case K::Bool:
            case K::Int: return static_cast<D>(a.as_int());
            case K::Float:
                if constexpr (std::is_enum_v<D>) return static_cast<D>(static_cast<int>(a.as_float()));
                else return static_cast<D>(a.as_float());
            default: throw_bad_method_arg(a, "a number");
        }
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        if (a.kind() == K::Empty) return D{};
        if (a.kind() == K::String) return D(a.as_string());
        throw_bad_method_arg(a, "a string");
    } else {
        using U = std::remove_pointer_t<D>;
        // An empty argument and an Object argument holding null both pass nullptr, so a method
        // taking a pointer must expect it. A non-null object of the wrong class throws instead of
        // turning into null.
        if (a.kind() == K::Empty) return nullptr;
        if (a.kind() == K::Object) {
            Object* o = a.as_object();
            if (!o) return nullptr;
            if (auto* typed = dynamic_cast<U*>(o)) return typed;
            throw_bad_method_arg(a, type_name<U>());
        }
        throw_bad_method_arg(a, "an object");
    }
}

}  // namespace detail

// Collects one class's fields and methods; handed to T::reflect.
template <class T>
class TypeBuilder {
public:
    // Holds references only, so the registry and the info must outlive the builder. The info must
    // also stay at its address afterwards, since fields and methods keep a pointer to it as their
    // declaring type.
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    // member may belong to a base class of T. A field without a codec must be NotAuthored
    // (InvalidOperationException otherwise).
    template <class M, class C>
    TypeBuilder& field(std::string name, M C::*member, FieldFlags flags = NoFlags) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to T or one of its bases");
        FieldInfo f;
        f.name = std::move(name);
        f.flags = flags;
        f.type = typeid(M);
        f.type_name = std::string(type_name<M>());
        f.declaring_type = &info_;
        if constexpr (loadable_field<M>) {
            // Captures the member pointer by value and not the builder, so the function stays
            // usable after reflect returns. The cast goes to T even when the member belongs to a
            // base C; the compiler then adjusts the address from T to C.
            f.load = [member](void* self, const sys::JsonValue& v, LoadContext& ctx) {
                codec_load<M>(static_cast<T*>(self)->*member, v, ctx);
            };
            f.check = [](const TypeRegistry& r, const std::string& where, std::vector<std::string>& problems) {
                codec_check<M>(r, where, problems);
            };
        } else if (!(flags & NotAuthored)) {
            throw InvalidOperationException("Field '" + f.name + "' of " + info_.name + " has no codec for " +
                                            f.type_name + "; mark it NotAuthored or add a FieldCodec.");
        }
        // Required needs a type that can be empty. It is recognised by having try_get or
        // use_count, or by being a raw pointer, and is_set then relies on its conversion to bool.
        // Any other type, an int for example, throws during registration.
        if (flags & Required) {
            if constexpr (
                requires(const M& m) { m.try_get(); } || std::is_pointer_v<M> ||
                requires(const M& m) { m.use_count(); }) {
                f.is_set = [member](const void* self) {
                    return static_cast<bool>(static_cast<const T*>(self)->*member);
                };
                info_.has_required_fields = true;
            } else {
                throw InvalidOperationException("Field '" + f.name + "' of " + info_.name +
                                                " is Required, which only a reference (Handle, pointer, shared_ptr) "
                                                "can be.");
            }
        }
        // Set for every field, including NotAuthored ones without a codec, so M must be a type
        // that codec_clone accepts.
        f.clone = [member](void* self, const void* source, CloneContext& ctx) {
            codec_clone<M>(static_cast<T*>(self)->*member, static_cast<const T*>(source)->*member, ctx);
        };
        if constexpr (std::is_arithmetic_v<M>) {
            // For a non-arithmetic M the Animatable flag adds no accessors, so code that animates
            // must check for them before calling.
            if (flags & Animatable) {
                f.get_float = [member](const void* self) {
                    return static_cast<float>(static_cast<const T*>(self)->*member);
                };
                // A bool switches above the midpoint: 0.5 stays false and 0.6 is true. Integer
                // members lose the fraction, so a curve passing 2.9 stores 2.
                f.set_float = [member](void* self, float value) {
                    if constexpr (std::is_same_v<M, bool>) static_cast<T*>(self)->*member = value > 0.5f;
                    else static_cast<T*>(self)->*member = static_cast<M>(value);
                };
            }
        }
        // Compares only with the fields already in this info. The field is appended after all
        // checks, so a throw leaves the list as it was.
        for (const FieldInfo& existing : info_.fields)
            if (existing.name == f.name)
                throw InvalidOperationException("Field '" + f.name + "' of " + info_.name + " is declared twice.");
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // fn: a member function of T (or a base) taking nothing or one MethodArg-convertible
    // argument (bool, integers, enums, floats, strings, pointers to objects, MethodArg).
    template <class Fn>
    TypeBuilder& method(std::string name, Fn fn) {
        using Traits = detail::MethodTraits<Fn>;
        static_assert(std::is_base_of_v<typename Traits::Class, T>, "the method must belong to T or one of its bases");
        MethodInfo m;
        m.name = std::move(name);
        m.declaring_type = &info_;
        if constexpr (Traits::arity == 0) {
            m.param = MethodInfo::Param::None;
            m.call = [fn](void* self, const MethodArg&) { (static_cast<T*>(self)->*fn)(); };
        } else {
            using P = typename Traits::Param;
            using D = std::remove_cvref_t<P>;
            m.param = detail::param_kind<P>();
            // The converted argument is a temporary of the bare type D that lives until the call
            // returns. A const std::string& parameter can therefore bind to it, but the method
            // must not keep the reference. A non-const lvalue reference parameter does not
            // compile. The method's return value is discarded.
            m.call = [fn](void* self, const MethodArg& arg) {
                (static_cast<T*>(self)->*fn)(detail::method_param<D>(arg));
            };
        }
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeInfo& info() noexcept { return info_; }
    TypeRegistry& registry() noexcept { return registry_; }

private:
    TypeRegistry& registry_;
    TypeInfo& info_;
};

template <class T, class... Bases>
TypeInfo* TypeRegistry::reflect_class(std::string name, TypeKind kind) {
    // A repeated registration returns here with the existing entry, so bases are not linked again
    // and T::reflect does not append its fields a second time.
    auto [info, fresh] = add(std::move(name), kind, typeid(T), type_name<T>());
    if (!fresh) return info;
    (
        [&] {
            static_assert(std::is_base_of_v<Bases, T>, "a listed base must be a base class of T");
            // The fold runs this once per listed base, in order. The link stores a conversion
            // function because a base may not start at the same address as T: with two non-empty
            // bases, the second lies at an offset, and reusing the raw void* would point into the
            // first.
            info->bases.push_back(TypeInfo::BaseLink{
                typeid(Bases), [](void* p) -> void* { return static_cast<Bases*>(static_cast<T*>(p)); }});
        }(),
        ...);
    if constexpr (std::is_base_of_v<Object, T>) {
        // Gives null when the object is not a T, unlike the unchecked casts in the field
        // functions.
        info->cast = [](Object& o) -> void* { return dynamic_cast<T*>(&o); };
    }
    if constexpr (std::is_copy_assignable_v<T>) {
        info->assign = [](void* target, const void* source) {
            *static_cast<T*>(target) = *static_cast<const T*>(source);
        };
    }
    // Types without a matching reflect are registered with no fields. A reflect inherited from a
    // base and written for TypeBuilder<Base>& does not match, because TypeBuilder<T> is an
    // unrelated type, so base fields are not declared again under T. The base links are already in
    // place when reflect runs.
    if constexpr (requires(TypeBuilder<T>& b) { T::reflect(b); }) {
        TypeBuilder<T> builder(*this, *info);
        T::reflect(builder);
    }
    return info;
}

template <class T, class... Bases>
TypeInfo& TypeRegistry::component(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "component<T> needs T derived from plat::Component");
    TypeInfo* info = reflect_class<T, Bases...>(std::move(name), TypeKind::Component);
    // With no Bases the fold is false, so a plain component<T> gets its Component link here.
    // Listing Component explicitly removes this block at compile time.
    if constexpr (!(std::is_same_v<Bases, Component> || ...)) {
        if (info->bases.empty() || info->bases.front().type != typeid(Component))
            info->bases.push_back(TypeInfo::BaseLink{
                typeid(Component), [](void* p) -> void* { return static_cast<Component*>(static_cast<T*>(p)); }});
    }
    // Transforms get a factory that returns an owned object, while other components are created
    // inside a SceneObject, which hands back a pointer to its own. An abstract type, or one
    // without a default constructor, gets neither and serves as a base or a type description only.
    if constexpr (std::is_base_of_v<Transform, T>) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->make_transform = [] { return std::unique_ptr<Transform>(std::make_unique<T>()); };
    } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->add_to = [](SceneObject& o) -> Component* { return &o.add_component<T>(); };
    }
    return *info;
}

template <class T, class... Bases>
TypeInfo& TypeRegistry::asset(std::string name) {
    static_assert(std::is_base_of_v<Asset, T>, "asset<T> needs T derived from plat::Asset");
    TypeInfo* info = reflect_class<T, Bases...>(std::move(name), TypeKind::Asset);
    // Scans the whole list at run time, so neither an explicitly listed Asset nor a second
    // registration produces a duplicate link.
    bool linked = false;
    for (const auto& b : info->bases) linked |= b.type == typeid(Asset);
    if (!linked)
        info->bases.push_back(TypeInfo::BaseLink{
            typeid(Asset), [](void* p) -> void* { return static_cast<Asset*>(static_cast<T*>(p)); }});
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info->make_asset = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
    return *info;
}

template <class T, class... Bases>
TypeInfo& TypeRegistry::record(std::string name) {
    static_assert(!std::is_base_of_v<Object, T>, "objects register as components or assets");
    return *reflect_class<T, Bases...>(std::move(name), TypeKind::Record);
}

template <class Base, class T>
TypeInfo& TypeRegistry::polymorphic(std::string name) {
    static_assert(std::is_base_of_v<Base, T> && std::is_polymorphic_v<Base>, "T must derive from a polymorphic Base");
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>, "T must be default-constructible");
    TypeInfo* info = reflect_class<T>(std::move(name), TypeKind::Record);
    // One T can serve several bases: each call with a new Base adds its own entry to the same
    // info, while a repeated pair is skipped.
    if (!info->as(typeid(Base))) {
        // The factory returns a Base* as void*, so the caller must cast it back to Base*, not T*,
        // and takes ownership of the object. The second function expects that same Base address
        // and gives null when the object is not a T.
        info->polymorphic.push_back(
            TypeInfo::Polymorphic{typeid(Base), []() -> void* { return static_cast<Base*>(new T()); },
                                  [](void* base) -> void* { return dynamic_cast<T*>(static_cast<Base*>(base)); }});
        bool linked = false;
        for (const auto& b : info->bases) linked |= b.type == typeid(Base);
        // A class registered as its own Base gets the factory but no link to itself, which would
        // make a walk up the bases loop.
        if (!linked && !std::is_same_v<Base, T>)
            info->bases.push_back(TypeInfo::BaseLink{
                typeid(Base), [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); }});
    }
    return *info;
}

template <class E>
TypeInfo& TypeRegistry::enumeration(std::string name, std::initializer_list<std::pair<E, std::string_view>> entries) {
    static_assert(std::is_enum_v<E>);
    auto [info, fresh] = add(std::move(name), TypeKind::Enumeration, typeid(E), type_name<E>());
    // Entries of a repeated registration are ignored. Names are copied into strings, so the views
    // passed in need not outlive the call.
    if (fresh)
        for (const auto& [value, member] : entries)
            info->enum_entries.emplace_back(static_cast<std::int64_t>(value), std::string(member));
    return *info;
}

template <class E>
TypeInfo& TypeRegistry::enumeration(std::string name) {
    static_assert(ListedEnum<E>, "enumeration<E>(name) needs E's enum_entries table");
    auto [info, fresh] = add(std::move(name), TypeKind::Enumeration, typeid(E), type_name<E>());
    // E{} only selects the enum_entries overload by its type; the value itself carries no meaning.
    if (fresh)
        for (const EnumEntry<E>& entry : enum_entries(E{}))
            info->enum_entries.emplace_back(static_cast<std::int64_t>(entry.value), std::string(entry.name));
    return *info;
}

template <class T>
TypeInfo& TypeRegistry::value_type(ValueCodec<T> codec, std::string name) {
    // Checked before add(), so a refused codec leaves the registry untouched.
    if (!codec.load) throw ArgumentException("A value type needs a load function.", "codec");
    if (name.empty()) name = std::string(type_name<T>());
    auto [info, fresh] = add(std::move(name), TypeKind::Value, typeid(T), type_name<T>());
    if (fresh) {
        // The out pointer must refer to a live T, since the result is move-assigned and not
        // constructed in place. If load or check throws a std::exception, it is reported through
        // ctx and the target keeps its old value. An empty message from check means the value is
        // accepted.
        info->load_value = [codec = std::move(codec)](void* out, const sys::JsonValue& v, LoadContext& ctx) {
            try {
                T value = codec.load(v);
                if (codec.check) {
                    std::string problem = codec.check(value);
                    if (!problem.empty()) ctx.error(std::move(problem));
                }
                *static_cast<T*>(out) = std::move(value);
            } catch (const std::exception& e) {
                ctx.error(e.what());
            }
        };
    }
    return *info;
}

}  // namespace plat
