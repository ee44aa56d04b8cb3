#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/curve.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/base/math.hpp"
#include "platform/base/type_name.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/reflection.hpp"

// How a field of each C++ type loads from JSON and copies during instantiation.
//
// A codec is a specialisation of FieldCodec<M> with
//     static void load(M& out, const sys::JsonValue& value, LoadContext& ctx);
// and optionally
//     static void clone(M& out, const M& in, CloneContext& ctx);   // default: out = in
//     static void check(const TypeRegistry&, const std::string& where, std::vector<std::string>& problems);
// load records problems with ctx.error and leaves out as it was. Higher layers add codecs for
// their own types (asset references, ...) by specialising FieldCodec in a header that the
// reflect() definitions using those types include, next to this one.
//
// Class types without a codec of their own load as registered records (TypeRegistry::record)
// or registered value types (TypeRegistry::value_type), looked up when loading.
namespace plat {

template <class M>
struct FieldCodec {};  // no codec

template <class M>
concept loadable_field = requires(M& m, const sys::JsonValue& v, LoadContext& c) { FieldCodec<M>::load(m, v, c); };

template <class M>
void codec_load(M& out, const sys::JsonValue& value, LoadContext& ctx) {
    FieldCodec<M>::load(out, value, ctx);
}

template <class M>
void codec_clone(M& out, const M& in, CloneContext& ctx) {
    if constexpr (requires { FieldCodec<M>::clone(out, in, ctx); }) {
        FieldCodec<M>::clone(out, in, ctx);
    } else if constexpr (std::is_copy_assignable_v<M>) {
        out = in;
    }
}

template <class M>
void codec_check(const TypeRegistry& registry, const std::string& where, std::vector<std::string>& problems) {
    if constexpr (requires { FieldCodec<M>::check(registry, where, problems); })
        FieldCodec<M>::check(registry, where, problems);
}

namespace detail {
// The value's type and the start of its text, for messages.
std::string json_kind(const sys::JsonValue& v);
bool read_number(const sys::JsonValue& v, double& out);
// A fixed-size array of numbers, e.g. [x, y, z]; records an error on any other shape.
bool read_numbers(const sys::JsonValue& v, float* out, std::size_t min_count, std::size_t max_count, LoadContext& ctx);
bool enum_from_name(const TypeRegistry& registry, std::type_index type, std::string_view name, std::int64_t& out);
MethodArg method_arg_from_json(const sys::JsonValue& v, LoadContext& ctx);
void load_listeners(std::vector<PersistentListener>& out, const sys::JsonValue& value, LoadContext& ctx);
void clone_listeners(std::vector<PersistentListener>& out, const std::vector<PersistentListener>& in,
                     CloneContext& ctx);
// For class types without a codec: registered records and value types.
void load_dynamic(std::type_index type, std::string_view cpp_name, void* out, const sys::JsonValue& value,
                  LoadContext& ctx);
void clone_dynamic(std::type_index type, void* out, const void* in, CloneContext& ctx);
void check_dynamic(const TypeRegistry& registry, std::type_index type, std::string_view cpp_name,
                   const std::string& where, std::vector<std::string>& problems);
Object* resolve_handle_ref(const sys::JsonValue& value, LoadContext& ctx, bool& is_null);
void wrong_ref_type(LoadContext& ctx, const Object& found, std::string_view wanted);
}  // namespace detail

// Numbers and booleans. Integers are range-checked; a float with an integral value loads into
// an integer; a bool also loads from 0 or 1.
template <class M>
    requires std::is_arithmetic_v<M>
struct FieldCodec<M> {
    static void load(M& out, const sys::JsonValue& v, LoadContext& ctx) {
        if constexpr (std::is_same_v<M, bool>) {
            if (v.is_boolean()) {
                out = v.get<bool>();
            } else if (v.is_number_integer() && (v.get<std::int64_t>() == 0 || v.get<std::int64_t>() == 1)) {
                out = v.get<std::int64_t>() == 1;
            } else {
                ctx.error("expected true or false, got " + detail::json_kind(v));
            }
        } else if constexpr (std::is_integral_v<M>) {
            if (v.is_number_unsigned()) {
                const auto u = v.get<std::uint64_t>();
                if (std::in_range<M>(u)) out = static_cast<M>(u);
                else
                    ctx.error("the integer " + std::to_string(u) + " is out of range for " +
                              std::string(type_name<M>()));
            } else if (v.is_number_integer()) {
                const auto i = v.get<std::int64_t>();
                if (std::in_range<M>(i)) out = static_cast<M>(i);
                else
                    ctx.error("the integer " + std::to_string(i) + " is out of range for " +
                              std::string(type_name<M>()));
            } else if (v.is_number_float()) {
                const double d = v.get<double>();
                if (std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<M>::min()) &&
                    d <= static_cast<double>(std::numeric_limits<M>::max()))
                    out = static_cast<M>(d);
                else ctx.error("expected an integer, got " + detail::json_kind(v));
            } else {
                ctx.error("expected an integer, got " + detail::json_kind(v));
            }
        } else {
            double d = 0.0;
            if (detail::read_number(v, d)) out = static_cast<M>(d);
            else ctx.error("expected a number, got " + detail::json_kind(v));
        }
    }
};

// By member name (a listed enum's names, or the table given to TypeRegistry::enumeration), or
// by integer.
template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void load(E& out, const sys::JsonValue& v, LoadContext& ctx) {
        if (v.is_number_integer()) {
            out = static_cast<E>(v.get<std::int64_t>());
        } else if (v.is_string()) {
            const std::string name = v.get<std::string>();
            if constexpr (ListedEnum<E>) {
                if (auto e = parse_enum<E>(name)) {
                    out = *e;
                    return;
                }
            }
            std::int64_t value = 0;
            if (detail::enum_from_name(ctx.registry(), typeid(E), name, value)) out = static_cast<E>(value);
            else ctx.error("'" + excerpt(name) + "' is not a member of " + std::string(type_name<E>()));
        } else {
            ctx.error("expected a member name or an integer, got " + detail::json_kind(v));
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void load(std::string& out, const sys::JsonValue& v, LoadContext& ctx) {
        if (v.is_string()) out = v.get<std::string>();
        else if (v.is_null()) out.clear();
        else ctx.error("expected a string, got " + detail::json_kind(v));
    }
};

template <>
struct FieldCodec<Vec2> {
    static void load(Vec2& out, const sys::JsonValue& v, LoadContext& ctx) {
        float f[2];
        if (detail::read_numbers(v, f, 2, 2, ctx)) out = Vec2(f[0], f[1]);
    }
};

template <>
struct FieldCodec<Vec3> {
    static void load(Vec3& out, const sys::JsonValue& v, LoadContext& ctx) {
        float f[3];
        if (detail::read_numbers(v, f, 3, 3, ctx)) out = Vec3(f[0], f[1], f[2]);
    }
};

template <>
struct FieldCodec<Vec4> {
    static void load(Vec4& out, const sys::JsonValue& v, LoadContext& ctx) {
        float f[4];
        if (detail::read_numbers(v, f, 4, 4, ctx)) out = Vec4(f[0], f[1], f[2], f[3]);
    }
};

// {"euler": [x, y, z]} (degrees, Z-X-Y) or [x, y, z, w] (normalised).
template <>
struct FieldCodec<Quat> {
    static void load(Quat& out, const sys::JsonValue& v, LoadContext& ctx);
};

// [r, g, b] or [r, g, b, a], or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void load(Color& out, const sys::JsonValue& v, LoadContext& ctx);
};

// {"keys": [[time, value, in_tangent, out_tangent], ...]}; tangents optional (0).
template <>
struct FieldCodec<AnimationCurve> {
    static void load(AnimationCurve& out, const sys::JsonValue& v, LoadContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void load(std::vector<T>& out, const sys::JsonValue& v, LoadContext& ctx)
        requires loadable_field<T>
    {
        if (v.is_null()) {
            out.clear();
            return;
        }
        if (!v.is_array()) {
            ctx.error("expected an array, got " + detail::json_kind(v));
            return;
        }
        out.clear();
        out.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            auto scope = ctx.index(i);
            T element{};
            codec_load(element, v[i], ctx);  // a bad element stays default, so indices still match
            out.push_back(std::move(element));
        }
    }
    static void clone(std::vector<T>& out, const std::vector<T>& in, CloneContext& ctx) {
        out.clear();
        out.reserve(in.size());
        for (const T& e : in) {
            T copy{};
            codec_clone(copy, e, ctx);
            out.push_back(std::move(copy));
        }
    }
    static void check(const TypeRegistry& r, const std::string& where, std::vector<std::string>& problems) {
        if constexpr (!loadable_field<T>) problems.push_back(where + ": no codec for " + std::string(type_name<T>()));
        else codec_check<T>(r, where, problems);
    }
};

namespace detail {
// Maps: an object with text keys, or an array of [key, value] pairs ({"key", "value"} objects
// too). A non-text key type loads from the key text (numbers as numbers).
template <class Map, class K, class V>
struct MapCodec {
    static void load(Map& out, const sys::JsonValue& v, LoadContext& ctx)
        requires(loadable_field<K> && loadable_field<V>)
    {
        if (v.is_null()) {
            out.clear();
            return;
        }
        out.clear();
        auto put = [&](const sys::JsonValue& key_json, const sys::JsonValue& value_json) {
            K key{};
            const std::size_t before = ctx.errors().size();
            codec_load(key, key_json, ctx);
            V value{};
            codec_load(value, value_json, ctx);
            if (ctx.errors().size() == before) out[std::move(key)] = std::move(value);
        };
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                auto scope = ctx.field(it.key());
                if constexpr (std::is_same_v<K, std::string>) {
                    put(sys::JsonValue(it.key()), it.value());
                } else {
                    sys::JsonValue key_json = sys::JsonValue(it.key());
                    try {
                        const sys::JsonValue parsed = sys::parse_json(it.key());
                        if (parsed.is_number()) key_json = parsed;
                    } catch (...) {
                    }
                    put(key_json, it.value());
                }
            }
        } else if (v.is_array()) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                auto scope = ctx.index(i);
                const sys::JsonValue& pair = v[i];
                if (pair.is_array() && pair.size() == 2) put(pair[0], pair[1]);
                else if (pair.is_object() && pair.contains("key") && pair.contains("value"))
                    put(pair["key"], pair["value"]);
                else ctx.error("expected a [key, value] pair, got " + json_kind(pair));
            }
        } else {
            ctx.error("expected an object or an array of pairs, got " + json_kind(v));
        }
    }
    static void clone(Map& out, const Map& in, CloneContext& ctx) {
        out.clear();
        for (const auto& [k, value] : in) {
            V copy{};
            codec_clone(copy, value, ctx);
            out.emplace(k, std::move(copy));
        }
    }
    static void check(const TypeRegistry& r, const std::string& where, std::vector<std::string>& problems) {
        codec_check<K>(r, where, problems);
        codec_check<V>(r, where, problems);
    }
};
}  // namespace detail

template <class K, class V, class C, class A>
struct FieldCodec<std::map<K, V, C, A>> : detail::MapCodec<std::map<K, V, C, A>, K, V> {};
template <class K, class V, class H, class E, class A>
struct FieldCodec<std::unordered_map<K, V, H, E, A>> : detail::MapCodec<std::unordered_map<K, V, H, E, A>, K, V> {};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void load(std::optional<T>& out, const sys::JsonValue& v, LoadContext& ctx)
        requires loadable_field<T>
    {
        if (v.is_null()) {
            out.reset();
            return;
        }
        T value{};
        const std::size_t before = ctx.errors().size();
        codec_load(value, v, ctx);
        if (ctx.errors().size() == before) out = std::move(value);
    }
    static void clone(std::optional<T>& out, const std::optional<T>& in, CloneContext& ctx) {
        if (!in) {
            out.reset();
            return;
        }
        T copy{};
        codec_clone(copy, *in, ctx);
        out = std::move(copy);
    }
    static void check(const TypeRegistry& r, const std::string& where, std::vector<std::string>& problems) {
        codec_check<T>(r, where, problems);
    }
};

// {"ref": localId} or null. A reference to a scene object where a component is wanted takes
// that object's first such component (and the other way round). Copies point into the copy
// when the target is part of what is copied.
template <class T>
struct FieldCodec<Handle<T>> {
    static void load(Handle<T>& out, const sys::JsonValue& v, LoadContext& ctx) {
        bool is_null = false;
        Object* found = detail::resolve_handle_ref(v, ctx, is_null);
        if (is_null) {
            out.reset();
            return;
        }
        if (!found) return;
        T* typed = dynamic_cast<T*>(found);
        if (!typed) {
            if constexpr (std::is_base_of_v<Component, T>) {
                if (auto* so = dynamic_cast<SceneObject*>(found)) typed = so->get_component<T>();
            } else if constexpr (std::is_same_v<T, SceneObject>) {
                if (auto* c = dynamic_cast<Component*>(found)) typed = &c->owner();
            }
        }
        if (!typed) {
            detail::wrong_ref_type(ctx, *found, type_name<T>());
            return;
        }
        out = Handle<T>(typed);
    }
    static void clone(Handle<T>& out, const Handle<T>& in, CloneContext& ctx) {
        T* source = in.try_get();
        if (!source) {
            out = in;
            return;
        }
        out = Handle<T>(dynamic_cast<T*>(ctx.remap(source)));
    }
};

// {"$type": "Name", ...fields} or null; Name registered with TypeRegistry::polymorphic<Base, T>.
template <class Base>
struct FieldCodec<std::unique_ptr<Base>> {
    static_assert(std::is_polymorphic_v<Base>, "a unique_ptr<Base> field needs a polymorphic Base");

    static void load(std::unique_ptr<Base>& out, const sys::JsonValue& v, LoadContext& ctx) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_object()) {
            ctx.error("expected an object with \"$type\", got " + detail::json_kind(v));
            return;
        }
        const auto type_it = v.find("$type");
        if (type_it == v.end() || !type_it->is_string()) {
            ctx.error("missing \"$type\" for a " + std::string(type_name<Base>()));
            return;
        }
        const std::string name = type_it->template get<std::string>();
        const TypeInfo* info = ctx.registry().find(name);
        if (!info) {
            ctx.error("unknown type '" + name + "'");
            return;
        }
        const TypeInfo::Polymorphic* kind = info->as(typeid(Base));
        if (!kind) {
            ctx.error("'" + name + "' is not registered as a kind of " + std::string(type_name<Base>()));
            return;
        }
        void* made = kind->make();
        out.reset(static_cast<Base*>(made));
        ctx.registry().load_fields(*info, kind->to_self(made), v, ctx);
    }
    static void clone(std::unique_ptr<Base>& out, const std::unique_ptr<Base>& in, CloneContext& ctx) {
        if (!in) {
            out.reset();
            return;
        }
        const Base& source = *in;
        const TypeInfo* info = ctx.registry().find(std::type_index(typeid(source)));
        const TypeInfo::Polymorphic* kind = info ? info->as(typeid(Base)) : nullptr;
        if (!kind) {
            ctx.problem("a " + std::string(typeid(source).name()) + " is not registered as a kind of " +
                        std::string(type_name<Base>()) + "; not copied");
            out.reset();
            return;
        }
        void* made = kind->make();
        out.reset(static_cast<Base*>(made));
        void* target_self = kind->to_self(made);
        const void* source_self = kind->to_self(const_cast<Base*>(in.get()));
        if (info->assign) info->assign(target_self, source_self);
        ctx.registry().clone_fields(*info, target_self, source_self, ctx);
    }
};

// {"listeners": [{"target": {"ref": 7}, "method": "Play", "arg": 1.0}, ...]}: the authored
// listeners. Copies keep the authored listeners (targets remapped), not the ones code added.
template <class... A>
struct FieldCodec<EngineEvent<A...>> {
    static void load(EngineEvent<A...>& out, const sys::JsonValue& v, LoadContext& ctx) {
        std::vector<PersistentListener> listeners;
        detail::load_listeners(listeners, v, ctx);
        out.clear_persistent();
        for (PersistentListener& l : listeners)
            out.add_persistent(std::move(l.target), std::move(l.method), std::move(l.arg));
    }
    static void clone(EngineEvent<A...>& out, const EngineEvent<A...>& in, CloneContext& ctx) {
        std::vector<PersistentListener> listeners;
        detail::clone_listeners(listeners, in.persistent_listeners(), ctx);
        out.clear_persistent();
        for (PersistentListener& l : listeners)
            out.add_persistent(std::move(l.target), std::move(l.method), std::move(l.arg));
    }
};

// The argument of an operation called by name: a bool, a number, a string, {"ref": id},
// {"asset": guid} or null (none).
template <>
struct FieldCodec<MethodArg> {
    static void load(MethodArg& out, const sys::JsonValue& v, LoadContext& ctx) {
        out = detail::method_arg_from_json(v, ctx);
    }
    static void clone(MethodArg& out, const MethodArg& in, CloneContext& ctx) {
        out = in;
        if (in.kind() == MethodArg::Kind::Object)
            if (Object* o = in.as_object()) out = MethodArg(ctx.remap(o));
    }
};

// Any other class type: a registered record or value type, looked up when loading.
template <class M>
    requires std::is_class_v<M>
struct FieldCodec<M> {
    static void load(M& out, const sys::JsonValue& v, LoadContext& ctx) {
        detail::load_dynamic(typeid(M), type_name<M>(), &out, v, ctx);
    }
    static void clone(M& out, const M& in, CloneContext& ctx) {
        if constexpr (std::is_copy_assignable_v<M>) out = in;
        detail::clone_dynamic(typeid(M), &out, &in, ctx);
    }
    static void check(const TypeRegistry& r, const std::string& where, std::vector<std::string>& problems) {
        detail::check_dynamic(r, typeid(M), type_name<M>(), where, problems);
    }
};

}  // namespace plat
