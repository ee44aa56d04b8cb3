#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/asset.hpp"
#include "platform/engine/method_arg.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/sys/json.hpp"

// What the type registry knows about a registered type, and the contexts its loads and copies
// run in. Registration itself (TypeBuilder, the codecs) is in type_registry.hpp.
namespace plat {

class TypeRegistry;
struct TypeInfo;

enum FieldFlags : std::uint32_t {
    NoFlags = 0,
    NotAuthored = 1u << 0,  // run-time state: never loaded from data, still copied by instantiate
    Animatable = 1u << 1,   // a number that animation clips may drive
    Hidden = 1u << 2,       // kept out of debug listings; otherwise inert
    Required = 1u << 3,     // a reference (Handle, pointer, shared_ptr) the loaded object must have set
};
constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
    return static_cast<FieldFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

struct LoadError {
    std::string path;  // e.g. "Coin/components[3].Amount"
    std::string message;
    std::string to_string() const { return path.empty() ? message : path + ": " + message; }
};

// One load from data: where the loader is (for messages), how references resolve, and every
// problem met. Loading never throws for bad data: it records an error, leaves the field as it
// was and goes on, so one pass reports everything.
class LoadContext {
public:
    explicit LoadContext(const TypeRegistry& registry, std::string root_path = {});
    virtual ~LoadContext() = default;
    LoadContext(const LoadContext&) = delete;
    LoadContext& operator=(const LoadContext&) = delete;

    const TypeRegistry& registry() const noexcept { return registry_; }

    // {"ref": id}: an object or component with that local id in the same file.
    void add_ref(std::int64_t id, Object& object) { refs_[id] = &object; }
    // The object added for id; an unknown id records a dangling-reference error and gives null.
    virtual Object* resolve_ref(std::int64_t id);
    // {"asset": guid, "sub": name}: supplied by the assets module; here an error and null.
    virtual Object* resolve_asset(std::string_view guid, std::string_view sub);

    void error(std::string message);
    const std::vector<LoadError>& errors() const noexcept { return errors_; }
    bool ok() const noexcept { return errors_.empty(); }
    const std::string& path() const noexcept { return path_; }

    // Extends the path while alive.
    class [[nodiscard]] PathScope {
    public:
        ~PathScope() { ctx_.path_.resize(size_); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        friend class LoadContext;
        PathScope(LoadContext& ctx, std::size_t size) : ctx_(ctx), size_(size) {}
        LoadContext& ctx_;
        std::size_t size_;
    };
    PathScope field(std::string_view name);   // ".name" (no dot at the start)
    PathScope index(std::size_t i);           // "[i]"
    PathScope segment(std::string_view raw);  // as given, e.g. "/Graphics"

private:
    const TypeRegistry& registry_;
    std::string path_;
    std::vector<LoadError> errors_;
    std::unordered_map<std::int64_t, Object*> refs_;
};

// One deep copy: which source object became which copy, and what could not be copied.
class CloneContext {
public:
    explicit CloneContext(const TypeRegistry& registry) : registry_(registry) {}
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    const TypeRegistry& registry() const noexcept { return registry_; }
    // copy null: part of the source but not copied. Mapping a source again replaces its copy.
    void map(const Object& source, Object* copy) {
        map_.emplace_back(&source, copy);
        sorted_ = false;
    }
    // For a handle field: the copy of source when source is part of what is copied (null when
    // it could not be copied), else source itself.
    Object* remap(Object* source) const;
    bool contains(const Object* source) const { return find(source) != nullptr; }

    void problem(std::string message) { problems_.push_back(std::move(message)); }
    const std::vector<std::string>& problems() const noexcept { return problems_; }

private:
    // The pair of source, or null.
    const std::pair<const Object*, Object*>* find(const Object* source) const;

    const TypeRegistry& registry_;
    // Every object of a copy is mapped once and then looked up: a list sorted on the first
    // lookup costs one allocation where a hash map makes a node per object.
    mutable std::vector<std::pair<const Object*, Object*>> map_;
    mutable bool sorted_ = true;
    std::vector<std::string> problems_;
};

// A reflected field. The operations take a pointer to the declaring type's part of an instance.
struct FieldInfo {
    std::string name;
    FieldFlags flags = NoFlags;
    std::type_index type = typeid(void);
    std::string type_name;  // the C++ type, for messages
    const TypeInfo* declaring_type = nullptr;

    std::function<void(void* self, const sys::JsonValue& value, LoadContext& ctx)> load;  // empty: no codec
    std::function<void(void* self, const void* source, CloneContext& ctx)> clone;
    std::function<void(const TypeRegistry&, const std::string& where, std::vector<std::string>&)> check;
    // Required fields only: whether the reference is set.
    std::function<bool(const void* self)> is_set;
    // Numeric Animatable fields only.
    std::function<float(const void* self)> get_float;
    std::function<void(void* self, float value)> set_float;

    bool is(FieldFlags f) const noexcept { return (flags & f) != 0; }
    // For fields of object types: read or write the float on the object (must be of the
    // declaring type). InvalidOperationException when the field is not animatable.
    float read_float(Object& target) const;
    void write_float(Object& target, float value) const;
};

struct MethodInfo {
    enum class Param { None, Bool, Int, Float, String, Object, Any };

    std::string name;
    Param param = Param::None;
    const TypeInfo* declaring_type = nullptr;
    std::function<void(void* self, const MethodArg& arg)> call;

    // Whether an argument of that kind converts to the parameter (an empty one always does).
    bool accepts(MethodArg::Kind kind) const noexcept;
};

enum class TypeKind { Component, Asset, Record, Enumeration, Value, SceneObject };
std::string_view enum_name(TypeKind kind);

struct TypeInfo {
    struct BaseLink {
        std::type_index type;
        std::function<void*(void*)> upcast;  // this type's pointer to the base's
    };
    // One way to make this type as a Base for a unique_ptr<Base> ("$type").
    struct Polymorphic {
        std::type_index base;
        std::function<void*()> make;          // a new instance, as a Base*
        std::function<void*(void*)> to_self;  // a Base* of this type to this type's pointer
    };

    std::string name;
    TypeKind kind = TypeKind::Record;
    std::type_index type = typeid(void);
    std::string cpp_name;
    std::vector<FieldInfo> fields;    // own fields, in declaration order
    std::vector<MethodInfo> methods;  // own methods
    std::vector<BaseLink> bases;

    // Object types: this type's part of an object, or null when it is not one.
    std::function<void*(Object&)> cast;
    std::function<Component*(SceneObject&)> add_to;              // components made by name
    std::function<std::unique_ptr<Transform>()> make_transform;  // Transform types
    std::function<std::unique_ptr<Asset>()> make_asset;
    std::function<void(void* target, const void* source)> assign;  // copyable records
    std::vector<Polymorphic> polymorphic;
    std::vector<std::pair<std::int64_t, std::string>> enum_entries;
    std::function<void(void* out, const sys::JsonValue& value, LoadContext& ctx)> load_value;
    // Components and assets: a rule of the game over each instance found in a template (for an
    // asset type: each asset of it), run by the content check (also for derived types); appends
    // what is wrong with it, and what only looks risky.
    std::function<void(const Object& instance, std::vector<std::string>& problems, std::vector<std::string>& warnings)>
        content_rule;
    // Components and assets: what an instance must be once its fields are loaded (for derived
    // types too), beside its Required fields. Each message is a load error, so the load fails; for
    // values that could only leave the game stuck.
    std::function<void(const Object& instance, std::vector<std::string>& errors)> load_rule;
    bool has_required_fields = false;

    const FieldInfo* own_field(std::string_view field_name) const noexcept;
    const MethodInfo* own_method(std::string_view method_name) const noexcept;
    const Polymorphic* as(std::type_index base) const noexcept;
};

// A custom scalar type of a higher layer (e.g. the game's DataTag). load may throw to reject a
// value; check returns an error message, or empty when the value is fine.
template <class T>
struct ValueCodec {
    std::function<T(const sys::JsonValue&)> load;
    std::function<std::string(const T&)> check;
};

template <class T>
class TypeBuilder;

// Names the types that data files use and knows their fields and methods. Registration is
// explicit: one register_types(TypeRegistry&) per module, called from one list; no static
// self-registration. A registered class reflects its fields in
//     static void reflect(plat::TypeBuilder<T>& t);   // defined in a .cpp
// (optional: a type without it has no fields).
class TypeRegistry {
public:
    // Holds the engine's own types: "Transform" and "SceneObject" (method "SetActive").
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registering a type again under the same name does nothing; another name for the same
    // type, or a name taken by another type, throws InvalidOperationException.
    template <class T, class... Bases>
    TypeInfo& component(std::string name);
    template <class T, class... Bases>
    TypeInfo& asset(std::string name);
    template <class T, class... Bases>
    TypeInfo& record(std::string name);
    // T as a kind of Base for unique_ptr<Base> fields ("$type": name).
    template <class Base, class T>
    TypeInfo& polymorphic(std::string name);
    template <class E>
    TypeInfo& enumeration(std::string name, std::initializer_list<std::pair<E, std::string_view>> entries);
    template <class E>
    TypeInfo& enumeration(std::string name);  // the enum_entries table of a listed enum
    template <class T>
    TypeInfo& value_type(ValueCodec<T> codec, std::string name = {});

    const TypeInfo* find(std::string_view name) const noexcept;
    const TypeInfo* find(std::type_index type) const noexcept;
    template <class T>
    const TypeInfo* find() const noexcept {
        return find(std::type_index(typeid(T)));
    }
    // The registered type of the object's dynamic type, or null.
    const TypeInfo* type_of(const Object& object) const noexcept;
    // The registered name, else the C++ name.
    std::string describe(const Object& object) const;
    // Every registered type, in registration order.
    const std::vector<const TypeInfo*>& types() const noexcept { return order_; }
    // Types registered with base among their (transitive) bases, in registration order.
    std::vector<const TypeInfo*> derived_types_of(std::type_index base) const;
    template <class Base>
    std::vector<const TypeInfo*> derived_types_of() const {
        return derived_types_of(std::type_index(typeid(Base)));
    }
    bool derives_from(const TypeInfo& type, std::type_index base) const noexcept;  // true for itself
    // Own fields first, then the registered bases'.
    const FieldInfo* find_field(const TypeInfo& type, std::string_view name) const noexcept;
    const MethodInfo* find_method(const TypeInfo& type, std::string_view name) const noexcept;

    // Null when the name is unknown, not a component, or not default-constructible.
    Component* add_component_by_name(SceneObject& object, std::string_view type) const;
    std::unique_ptr<Asset> create_asset(std::string_view type) const;

    // The fields of instance (a pointer to type) from a JSON object; "$type" is skipped.
    // Unknown fields, run-time fields and bad values are recorded in ctx.
    void load_fields(const TypeInfo& type, void* instance, const sys::JsonValue& data, LoadContext& ctx) const;
    // The fields of the object's registered type. For a component, "enabled" sets the flag and
    // "id" and "type" (the template's own keys) are skipped; so are the keys in `read`, which the
    // caller has read itself.
    void load_object(Object& object, const sys::JsonValue& data, LoadContext& ctx,
                     std::span<const std::string_view> read = {}) const;
    void clone_fields(const TypeInfo& type, void* target, const void* source, CloneContext& ctx) const;
    // A detached deep copy (see Engine::instantiate); the copy keeps the source's name.
    std::unique_ptr<SceneObject> copy_tree(const SceneObject& source, CloneContext& ctx) const;

    // False when the object's type has no such method.
    bool call_method(Object& target, std::string_view method, const MethodArg& arg = {}) const;

    // Problems of the registrations themselves: authored fields without a codec, nested types
    // that are not registered, bases that are not registered.
    std::vector<std::string> validate() const;

private:
    template <class T>
    friend class TypeBuilder;

    std::pair<TypeInfo*, bool> add(std::string name, TypeKind kind, std::type_index type, std::string_view cpp_name);
    template <class T, class... Bases>
    TypeInfo* reflect_class(std::string name, TypeKind kind);
    std::pair<const FieldInfo*, void*> locate_field(const TypeInfo& type, void* instance, std::string_view name) const;
    void load_fields(const TypeInfo& type, void* instance, const sys::JsonValue& data, LoadContext& ctx,
                     bool skip_component_keys, std::span<const std::string_view> read) const;
    bool call_in(const TypeInfo& type, void* self, std::string_view method, const MethodArg& arg) const;
    // What the Required fields and load rules of type and of its registered bases find wrong with
    // object (self: its part of type).
    void apply_load_rules(const TypeInfo& type, const Object& object, void* self,
                          std::vector<std::string>& errors) const;
    void copy_node(const SceneObject& source, SceneObject& copy, CloneContext& ctx,
                   std::vector<std::pair<const TypeInfo*, std::pair<Object*, const Object*>>>& pending) const;

    std::vector<std::unique_ptr<TypeInfo>> owned_;
    std::vector<const TypeInfo*> order_;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> by_name_;
    std::unordered_map<std::type_index, TypeInfo*> by_type_;
    // By the address of the registered type_info's name: hashing a type_index hashes the whole
    // mangled name, and type_of is asked for every object loaded or copied. Another type_info
    // object for the same type (one per shared library at worst) falls back to by_type_.
    std::unordered_map<const char*, TypeInfo*> by_type_name_;
};

// The engine's own types.
void register_engine_types(TypeRegistry& registry);

}  // namespace plat
