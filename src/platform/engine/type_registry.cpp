/*
 * Keeps descriptions of types with their fields and methods, and uses them to load objects from
 * JSON, copy object trees and call methods by name. Types enter through TypeRegistry::add; lookups
 * then go by C++ type or registered name and follow the base links when a type has no match of its
 * own. Loading gathers errors in a LoadContext, with the path where each occurred, and mostly
 * carries on. Copying builds the whole tree first and fills in the registered fields afterwards,
 * with a CloneContext that maps sources to copies.
 */
#include "platform/engine/type_registry.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <tuple>
#include <typeinfo>

#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"

namespace plat {

// ---------------------------------------------------------------------------------------------
// Contexts

LoadContext::LoadContext(const TypeRegistry& registry, std::string root_path)
    : registry_(registry), path_(std::move(root_path)) {}

// Looks only in refs_, so an object must be entered there before a field that refers to it is
// loaded. An unknown id is recorded and gives null, and the caller can go on with the next field.
Object* LoadContext::resolve_ref(std::int64_t id) {
    const auto it = refs_.find(id);
    if (it == refs_.end()) {
        error("dangling reference: no object with id " + std::to_string(id));
        return nullptr;
    }
    return it->second;
}

// The error is recorded here, so callers that get null back need not report it again.
Object* LoadContext::resolve_asset(std::string_view guid, std::string_view) {
    error("asset references cannot be resolved here (asset " + std::string(guid) + ")");
    return nullptr;
}

void LoadContext::error(std::string message) { errors_.push_back(LoadError{path_, std::move(message)}); }

// The dot goes only between segments: from an empty path, field a, index 2 and field b give
// a[2].b. The PathScope receives the length from before the addition, which is what it takes to
// undo it.
LoadContext::PathScope LoadContext::field(std::string_view name) {
    const std::size_t size = path_.size();
    if (!path_.empty()) path_ += '.';
    path_ += name;
    return PathScope(*this, size);
}

LoadContext::PathScope LoadContext::index(std::size_t i) {
    const std::size_t size = path_.size();
    path_ += '[';
    path_ += std::to_string(i);
    path_ += ']';
    return PathScope(*this, size);
}

// Appends raw as it is, with no dot or brackets, so the caller supplies any separator.
LoadContext::PathScope LoadContext::segment(std::string_view raw) {
    const std::size_t size = path_.size();
    path_ += raw;
    return PathScope(*this, size);
}

// Sorting waits until a lookup needs it, and the searches after it are binary. The result points
// to the entry rather than the copy, because a source can be mapped to null and that must be told
// apart from a source with no entry.
const std::pair<const Object*, Object*>* CloneContext::find(const Object* source) const {
    if (!sorted_) {
        // Stable, so that of a source mapped twice the later copy is found (the last of its run).
        std::stable_sort(map_.begin(), map_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        sorted_ = true;
    }
    // upper_bound gives the first entry past the run of equal sources, so the one before it is the
    // last of that run. With A mapped to X and later to Y, this finds Y.
    const auto it = std::upper_bound(map_.begin(), map_.end(), source,
                                     [](const Object* s, const auto& entry) { return s < entry.first; });
    if (it == map_.begin() || std::prev(it)->first != source) return nullptr;
    return &*std::prev(it);
}

// An object outside the copied tree has no entry and comes back unchanged, so the copy goes on
// sharing it. A source mapped to null gives null.
Object* CloneContext::remap(Object* source) const {
    const auto* found = find(source);
    return found ? found->second : source;
}

// ---------------------------------------------------------------------------------------------
// Type descriptions

float FieldInfo::read_float(Object& target) const {
    // The accessors take a pointer to the declaring type, which may be a base of the target's own
    // type, so the cast must come from declaring_type. A target that the cast turns down ends in
    // the exception below.
    void* self = declaring_type && declaring_type->cast ? declaring_type->cast(target) : nullptr;
    if (!get_float || !self)
        throw InvalidOperationException("Field '" + name + "' cannot be read as an animated float.");
    return get_float(self);
}

// Needs the same as read_float, with the setter in place of the getter; nothing is written when it
// throws.
void FieldInfo::write_float(Object& target, float value) const {
    void* self = declaring_type && declaring_type->cast ? declaring_type->cast(target) : nullptr;
    if (!set_float || !self) throw InvalidOperationException("Field '" + name + "' cannot be animated.");
    set_float(self, value);
}

bool MethodInfo::accepts(MethodArg::Kind kind) const noexcept {
    using K = MethodArg::Kind;
    // An empty argument suits every parameter: load_listeners checks with this function, and
    // invoke_persistent later puts the event's own argument in place of an empty one.
    if (kind == K::Empty || param == Param::Any || param == Param::None) return true;
    switch (param) {
        case Param::Bool:
        case Param::Int:
        // The three stand in for one another, so a whole number in the data, such as 1, also suits
        // a float or bool parameter. Strings and objects need their own kind.
        case Param::Float: return kind == K::Bool || kind == K::Int || kind == K::Float;
        case Param::String: return kind == K::String;
        case Param::Object: return kind == K::Object;
        default: return true;
    }
}

std::string_view enum_name(TypeKind kind) {
    switch (kind) {
        case TypeKind::Component: return "Component";
        case TypeKind::Asset: return "Asset";
        case TypeKind::Record: return "Record";
        case TypeKind::Enumeration: return "Enumeration";
        case TypeKind::Value: return "Value";
        case TypeKind::SceneObject: return "SceneObject";
    }
    // Reached only by a value that is none of the enumerators above; the text is then empty.
    return {};
}

std::string_view enum_name(MethodArg::Kind kind) {
    switch (kind) {
        case MethodArg::Kind::Empty: return "Empty";
        case MethodArg::Kind::Bool: return "Bool";
        case MethodArg::Kind::Int: return "Int";
        case MethodArg::Kind::Float: return "Float";
        case MethodArg::Kind::String: return "String";
        case MethodArg::Kind::Object: return "Object";
    }
    return {};
}

// Searches this type's own list only; TypeRegistry::find_field goes on to the bases.
const FieldInfo* TypeInfo::own_field(std::string_view field_name) const noexcept {
    for (const FieldInfo& f : fields)
        if (f.name == field_name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::own_method(std::string_view method_name) const noexcept {
    for (const MethodInfo& m : methods)
        if (m.name == method_name) return &m;
    return nullptr;
}

// Matches base exactly against the entries of this type; neither the type's bases nor those of
// base are followed.
const TypeInfo::Polymorphic* TypeInfo::as(std::type_index base) const noexcept {
    for (const Polymorphic& p : polymorphic)
        if (p.base == base) return &p;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Registry

void register_engine_types(TypeRegistry& r) { r.component<Transform>("Transform"); }

namespace {
// Makes set_active callable by name, for example as the method of an event listener.
struct SceneObjectMethods {
    static void reflect(TypeBuilder<SceneObject>& t) { t.method("SetActive", &SceneObject::set_active); }
};
}  // namespace

TypeRegistry::TypeRegistry() {
    // The first type to be added, so order_ starts with it. It needs a cast, because load_object
    // and call_method turn down a type without one.
    auto [info, fresh] = add("SceneObject", TypeKind::SceneObject, typeid(SceneObject), type_name<SceneObject>());
    (void)fresh;
    // Gives null for an object that is not a SceneObject; call_method and read_float test for
    // that.
    info->cast = [](Object& o) -> void* { return dynamic_cast<SceneObject*>(&o); };
    TypeBuilder<SceneObject> builder(*this, *info);
    SceneObjectMethods::reflect(builder);
    register_engine_types(*this);
}

TypeRegistry::~TypeRegistry() = default;

// Adding the same type again under the same name and kind changes nothing and returns the existing
// entry with false, so the caller can tell that it is not new. A known type under another name or
// kind, or a name taken by another type, throws before anything is stored.
std::pair<TypeInfo*, bool> TypeRegistry::add(std::string name, TypeKind kind, std::type_index type,
                                             std::string_view cpp_name) {
    if (name.empty()) throw ArgumentException("A registered type needs a name.", "name");
    if (const auto it = by_type_.find(type); it != by_type_.end()) {
        if (it->second->name == name && it->second->kind == kind) return {it->second, false};
        throw InvalidOperationException(std::string(cpp_name) + " is registered as '" + it->second->name +
                                        "' already; cannot register it as '" + name + "'.");
    }
    if (const auto it = by_name_.find(name); it != by_name_.end())
        throw InvalidOperationException("The type name '" + name + "' is taken by " + it->second->cpp_name + ".");
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->kind = kind;
    info->type = type;
    info->cpp_name = std::string(cpp_name);
    // The TypeInfo stays at one address however much owned_ grows, so the raw pointers in the
    // tables, and those handed out by find, hold as long as the registry does.
    TypeInfo* raw = info.get();
    owned_.push_back(std::move(info));
    order_.push_back(raw);
    // The key is read from raw because name was moved from above and no longer holds the text.
    by_name_.emplace(raw->name, raw);
    by_type_.emplace(type, raw);
    by_type_name_.emplace(type.name(), raw);
    return {raw, true};
}

const TypeInfo* TypeRegistry::find(std::string_view name) const noexcept {
    const auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const noexcept {
    // A miss in the table keyed by type.name() is not final; by_type_ then decides.
    if (const auto quick = by_type_name_.find(type.name()); quick != by_type_name_.end()) return quick->second;
    const auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

// typeid on a reference gives the dynamic type, so an object seen as a plain Object still finds
// its own description. A derived class that is not registered gives null even if its base is
// registered.
const TypeInfo* TypeRegistry::type_of(const Object& object) const noexcept {
    return find(std::type_index(typeid(object)));
}

// An unregistered object still gets a text for messages, namely the name that typeid reports.
std::string TypeRegistry::describe(const Object& object) const {
    if (const TypeInfo* t = type_of(object)) return t->name;
    return typeid(object).name();
}

// A type counts as derived from itself. Each link is compared before it is looked up, so a base
// that is not registered still matches, though the walk cannot go beyond it. The test against
// &type keeps a link from a type to itself from recursing for ever.
bool TypeRegistry::derives_from(const TypeInfo& type, std::type_index base) const noexcept {
    if (type.type == base) return true;
    for (const TypeInfo::BaseLink& link : type.bases) {
        if (link.type == base) return true;
        if (const TypeInfo* b = find(link.type); b && b != &type && derives_from(*b, base)) return true;
    }
    return false;
}

// Leaves out base itself, which derives_from would accept, and lists the types in the order they
// were registered.
std::vector<const TypeInfo*> TypeRegistry::derived_types_of(std::type_index base) const {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : order_)
        if (t->type != base && derives_from(*t, base)) out.push_back(t);
    return out;
}

// A type's own field hides one of the same name in a base. Among the bases the first link that
// leads to a match wins, and each link is followed to its end before the next.
const FieldInfo* TypeRegistry::find_field(const TypeInfo& type, std::string_view name) const noexcept {
    if (const FieldInfo* f = type.own_field(name)) return f;
    for (const TypeInfo::BaseLink& link : type.bases)
        if (const TypeInfo* b = find(link.type); b && b != &type)
            if (const FieldInfo* f = find_field(*b, name)) return f;
    return nullptr;
}

// Searches in the same order as call_in, so the method that load_listeners checks here is the one
// that a later call runs.
const MethodInfo* TypeRegistry::find_method(const TypeInfo& type, std::string_view name) const noexcept {
    if (const MethodInfo* m = type.own_method(name)) return m;
    for (const TypeInfo::BaseLink& link : type.bases)
        if (const TypeInfo* b = find(link.type); b && b != &type)
            if (const MethodInfo* m = find_method(*b, name)) return m;
    return nullptr;
}

// Gives the field together with the address it must be used on. Each step to a base passes
// instance through link.upcast, because with several bases a base part can start at another
// address than the whole object. Using the original pointer with a base's field could then reach
// the wrong memory.
std::pair<const FieldInfo*, void*> TypeRegistry::locate_field(const TypeInfo& type, void* instance,
                                                              std::string_view name) const {
    if (const FieldInfo* f = type.own_field(name)) return {f, instance};
    for (const TypeInfo::BaseLink& link : type.bases) {
        if (const TypeInfo* b = find(link.type); b && b != &type) {
            auto found = locate_field(*b, link.upcast(instance), name);
            if (found.first) return found;
        }
    }
    return {nullptr, nullptr};
}

// Null stands for an unknown name, a type of another kind or a component without an add_to
// function. Nothing is logged, so the caller has to report it.
Component* TypeRegistry::add_component_by_name(SceneObject& object, std::string_view type) const {
    const TypeInfo* info = find(type);
    if (!info || info->kind != TypeKind::Component || !info->add_to) return nullptr;
    return info->add_to(object);
}

// The caller owns the new asset. Null means an unknown name, another kind of type or no maker
// function.
std::unique_ptr<Asset> TypeRegistry::create_asset(std::string_view type) const {
    const TypeInfo* info = find(type);
    if (!info || info->kind != TypeKind::Asset || !info->make_asset) return nullptr;
    return info->make_asset();
}

// Skips no component keys, so a record may have a field called enabled, id or type and get it
// loaded like any other.
void TypeRegistry::load_fields(const TypeInfo& type, void* instance, const sys::JsonValue& data,
                               LoadContext& ctx) const {
    load_fields(type, instance, data, ctx, false, {});
}

namespace {
// Data mostly lists a type's fields in their declared order, so the search for the next key
// starts after the field found last (names are unique within a type: the same field is found).
const FieldInfo* own_field_after(const TypeInfo& type, std::string_view name, std::size_t& next) noexcept {
    const std::size_t count = type.fields.size();
    for (std::size_t i = 0; i < count; ++i) {
        // next equals count after the last field was found, and the modulo wraps it to 0. With 4
        // fields and next = 3 the order is 3, 0, 1, 2. A type without fields never enters the
        // loop, so there is no division by zero.
        const std::size_t at = (next + i) % count;
        if (type.fields[at].name == name) {
            next = at + 1;
            return &type.fields[at];
        }
    }
    return nullptr;
}
}  // namespace

// Goes by the keys in the data, so a field that the data does not mention keeps its value. A
// problem with one key is recorded and the loop moves on, so a single load can report several.
void TypeRegistry::load_fields(const TypeInfo& type, void* instance, const sys::JsonValue& data, LoadContext& ctx,
                               bool skip_component_keys, std::span<const std::string_view> read) const {
    if (!data.is_object()) {
        ctx.error("expected an object with the fields of " + type.name + ", got " + detail::json_kind(data));
        return;
    }
    std::size_t next_own = 0;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string& key = it.key();
        const std::string_view k = key;
        if (k == "$type") continue;
        if (skip_component_keys && (k == "enabled" || k == "id" || k == "type")) continue;
        // The caller has dealt with these keys already; without this test, one that is not a field
        // would be reported as unknown.
        if (std::find(read.begin(), read.end(), key) != read.end()) continue;
        // Has to live until the end of this round, so that errors recorded by the field's loader
        // carry the key in their path.
        auto scope = ctx.field(key);
        const FieldInfo* field = own_field_after(type, k, next_own);
        void* self = instance;
        // Only a miss among the type's own fields leads to the bases. self then moves to the part
        // of the object that declares the field, which is the address its loader expects.
        if (!field) std::tie(field, self) = locate_field(type, instance, key);
        if (!field) {
            ctx.error("unknown field '" + key + "' of " + type.name);
            continue;
        }
        if (field->is(NotAuthored)) {
            ctx.error("'" + key + "' of " + type.name + " is run-time state and is not loaded");
            continue;
        }
        if (!field->load) {
            ctx.error("'" + key + "' of " + type.name + " has no loader for " + field->type_name);
            continue;
        }
        // A loader may throw; the exception becomes an error at this path and the remaining fields
        // still load.
        try {
            field->load(self, it.value(), ctx);
        } catch (const std::exception& e) {
            ctx.error(e.what());
        }
    }
}

// Works in a fixed order: a component's enabled flag, then the fields, then the load rules. The
// rules judge the values of the fields, so they must come last.
void TypeRegistry::load_object(Object& object, const sys::JsonValue& data, LoadContext& ctx,
                               std::span<const std::string_view> read) const {
    const TypeInfo* info = type_of(object);
    if (!info || !info->cast) {
        ctx.error(std::string("the type ") + typeid(object).name() + " is not registered");
        return;
    }
    if (!data.is_object()) {
        ctx.error("expected an object with the fields of " + info->name + ", got " + detail::json_kind(data));
        return;
    }
    // A component's own keys are read here and passed over by the field loop. Only components
    // register as that kind (component<T> requires it), so the kind answers without a cast.
    auto* component = info->kind == TypeKind::Component ? static_cast<Component*>(&object) : nullptr;
    if (component) {
        if (const auto e = data.find("enabled"); e != data.end()) {
            auto scope = ctx.field("enabled");
            // Starts from the present state, so that set_enabled is called only for a real change.
            bool enabled = component->enabled();
            codec_load(enabled, *e, ctx);
            if (enabled != component->enabled()) {
                try {
                    component->set_enabled(enabled);
                } catch (const std::exception& ex) {
                    ctx.error(ex.what());
                }
            }
        }
    }
    // ctx may hold errors from objects loaded earlier. Comparing counts keeps those from stopping
    // the rules of this object.
    const std::size_t before = ctx.errors().size();
    load_fields(*info, info->cast(object), data, ctx, component != nullptr, read);
    // Judged on what loaded cleanly: a field in error fails the load already.
    if (ctx.errors().size() != before) return;
    std::vector<std::string> broken;
    apply_load_rules(*info, object, info->cast(object), broken);
    if (broken.empty()) return;
    // A component is named by its type and its owner, so a message can begin like: Mover on
    // 'Door'.
    const std::string what =
        component ? info->name + " on '" + component->owner().name() + "'" : info->name + " '" + object.name() + "'";
    for (const std::string& e : broken) ctx.error(what + ": " + e);
}

// self is the part of the object that belongs to type, which is what is_set takes, while load_rule
// gets the whole object. The rules of base types run as well, after the type's own and with self
// moved along. Failures are gathered rather than ending the walk.
void TypeRegistry::apply_load_rules(const TypeInfo& type, const Object& object, void* self,
                                    std::vector<std::string>& errors) const {
    if (type.has_required_fields)
        for (const FieldInfo& f : type.fields)
            if (f.is_set && !f.is_set(self)) errors.push_back("its required reference " + f.name + " is not set");
    if (type.load_rule) type.load_rule(object, errors);
    for (const TypeInfo::BaseLink& base : type.bases)
        if (const TypeInfo* info = find(base.type); info && info != &type)
            apply_load_rules(*info, object, base.upcast(self), errors);
}

// A field without a clone function stays as the target has it. Fields of the bases are copied too,
// with both pointers moved to the base part. upcast takes a pointer that is not const, hence the
// const_cast; the recursive call receives the source as const again.
void TypeRegistry::clone_fields(const TypeInfo& type, void* target, const void* source, CloneContext& ctx) const {
    for (const FieldInfo& f : type.fields)
        if (f.clone) f.clone(target, source, ctx);
    for (const TypeInfo::BaseLink& link : type.bases)
        if (const TypeInfo* b = find(link.type); b && b != &type)
            clone_fields(*b, link.upcast(target), link.upcast(const_cast<void*>(source)), ctx);
}

// Makes one node and its children, maps each source to its copy and queues the pairs in pending.
// Registered fields are not copied yet: a handle may refer to a node that is made later, and remap
// would then find no entry and leave the handle on the source tree.
void TypeRegistry::copy_node(
    const SceneObject& source, SceneObject& copy, CloneContext& ctx,
    std::vector<std::pair<const TypeInfo*, std::pair<Object*, const Object*>>>& pending) const {
    copy.set_active(source.active_self());
    copy.set_layer(source.layer());
    copy.set_hide_flags(source.hide_flags());
    const Transform& st = source.transform();
    Transform& ct = copy.transform();
    ct.set_local_position(st.local_position());
    ct.set_local_rotation(st.local_rotation());
    ct.set_local_scale(st.local_scale());
    ctx.map(source, &copy);
    ctx.map(st, &ct);
    // An unregistered transform type is not queued, so only the values set by hand above carry
    // over.
    if (const TypeInfo* t = type_of(st)) pending.push_back({t, {&ct, &st}});

    for (const Component* c : source.components()) {
        // The copy has had its transform since it was created, and it is mapped above.
        if (c == &st) continue;
        const TypeInfo* info = type_of(*c);
        if (!info || !info->add_to) {
            ctx.problem("'" + source.name() + "': the component " + std::string(typeid(*c).name()) +
                        (info ? " cannot be made by name" : " is not registered") + "; not copied");
            // Without this entry remap would return the source component, and handles in the copy
            // would point into the original tree.
            ctx.map(*c, nullptr);
            continue;
        }
        Component* made = info->add_to(copy);
        if (!c->enabled()) made->set_enabled(false);
        ctx.map(*c, made);
        pending.push_back({info, {made, c}});
    }
    for (const Transform* child : st.children()) {
        const SceneObject& cs = child->owner();
        TransformFactory factory;
        // An empty factory stands for a plain Transform. For another type the factory must be
        // ready before create_child, since the transform is made along with its object.
        if (typeid(cs.transform()) != typeid(Transform)) {
            const TypeInfo* t = type_of(cs.transform());
            if (t && t->make_transform) factory = t->make_transform;
            else ctx.problem("'" + cs.name() + "': its transform type is not registered; a plain Transform is used");
        }
        SceneObject& cc = copy.create_child(cs.name(), factory);
        copy_node(cs, cc, ctx, pending);
    }
}

// The caller owns the returned root, which is created detached. Whatever cannot be copied is
// recorded as a problem in ctx and the work goes on, so a returned tree does not by itself mean a
// complete copy.
std::unique_ptr<SceneObject> TypeRegistry::copy_tree(const SceneObject& source, CloneContext& ctx) const {
    TransformFactory factory;
    if (typeid(source.transform()) != typeid(Transform)) {
        const TypeInfo* t = type_of(source.transform());
        if (t && t->make_transform) factory = t->make_transform;
        else ctx.problem("'" + source.name() + "': its transform type is not registered; a plain Transform is used");
    }
    std::unique_ptr<SceneObject> copy = SceneObject::create_detached(source.name(), factory);
    // Every object and component first, so that handles between them can be remapped.
    std::vector<std::pair<const TypeInfo*, std::pair<Object*, const Object*>>> pending;
    copy_node(source, *copy, ctx, pending);
    for (const auto& [info, objects] : pending) {
        // pending holds Object pointers, while the clone functions work on pointers to the
        // described type. Both sides go through the cast of the same TypeInfo, and the pair is
        // skipped when either gives null.
        void* target = info->cast(*objects.first);
        void* src = info->cast(const_cast<Object&>(*objects.second));
        if (target && src) clone_fields(*info, target, src, ctx);
    }
    return copy;
}

// The type's own method hides one of the same name in a base, and the search ends with the first
// match, so at most one method runs. self moves with each step to a base, as in locate_field. The
// result says whether a method was found, not how the call went.
bool TypeRegistry::call_in(const TypeInfo& type, void* self, std::string_view method, const MethodArg& arg) const {
    if (const MethodInfo* m = type.own_method(method)) {
        m->call(self, arg);
        return true;
    }
    for (const TypeInfo::BaseLink& link : type.bases)
        if (const TypeInfo* b = find(link.type); b && b != &type)
            if (call_in(*b, link.upcast(self), method, arg)) return true;
    return false;
}

// False stands for an unregistered type as well as for a missing method. accepts is not asked
// here, so an argument of the wrong kind is left to the method's call function.
bool TypeRegistry::call_method(Object& target, std::string_view method, const MethodArg& arg) const {
    const TypeInfo* info = type_of(target);
    if (!info || !info->cast) return false;
    void* self = info->cast(target);
    return self && call_in(*info, self, method, arg);
}

// Call it once all types are registered: a base or record type that is added after this runs would
// be reported as missing. An empty list means that no problem was found.
std::vector<std::string> TypeRegistry::validate() const {
    std::vector<std::string> problems;
    for (const TypeInfo* t : order_) {
        for (const FieldInfo& f : t->fields) {
            const std::string where = t->name + "." + f.name;
            if (f.is(Animatable) && !f.get_float) problems.push_back(where + ": only numbers can be Animatable");
            // load_fields refuses such a field before it looks for a loader, so the field needs
            // none.
            if (f.is(NotAuthored)) continue;
            if (!f.load) problems.push_back(where + ": no codec for " + f.type_name);
            else if (f.check) f.check(*this, where, problems);
        }
        // Component and Asset may be bases without being registered. For others it matters,
        // because the walks pass over a base that find does not know, and its fields and methods
        // would not be found.
        for (const TypeInfo::BaseLink& link : t->bases)
            if (!find(link.type) && link.type != typeid(Component) && link.type != typeid(Asset))
                problems.push_back(t->name + ": base " + std::string(link.type.name()) + " is not registered");
    }
    return problems;
}

// ---------------------------------------------------------------------------------------------
// Codecs

namespace detail {

std::string json_kind(const sys::JsonValue& v) { return std::string(v.type_name()) + " " + sys::json_excerpt(v); }

bool read_number(const sys::JsonValue& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return true;
}

// out needs room for max_count floats. It is filled as the loop goes, so a failure can leave it
// partly written: [1, true, 3] sets out[0] and then stops. Entries beyond the length of the array
// keep what the caller put there, which lets callers preset defaults.
bool read_numbers(const sys::JsonValue& v, float* out, std::size_t min_count, std::size_t max_count, LoadContext& ctx) {
    if (!v.is_array() || v.size() < min_count || v.size() > max_count) {
        ctx.error("expected an array of " +
                  (min_count == max_count ? std::to_string(min_count)
                                          : std::to_string(min_count) + " to " + std::to_string(max_count)) +
                  " numbers, got " + json_kind(v));
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        double d = 0.0;
        if (!read_number(v[i], d)) {
            ctx.error("expected numbers, got " + json_kind(v));
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

// The name must match exactly. False means that the type is not registered or has no such member,
// and out is then left alone.
bool enum_from_name(const TypeRegistry& registry, std::type_index type, std::string_view name, std::int64_t& out) {
    const TypeInfo* info = registry.find(type);
    if (!info) return false;
    for (const auto& [value, member] : info->enum_entries) {
        if (member == name) {
            out = value;
            return true;
        }
    }
    return false;
}

// A null result has two meanings, which is_null tells apart: true for a null written in the data,
// which is allowed, and false for a reference that failed, whose error is already recorded.
Object* resolve_handle_ref(const sys::JsonValue& value, LoadContext& ctx, bool& is_null) {
    is_null = value.is_null();
    if (is_null) return nullptr;
    if (value.is_object()) {
        const auto ref = value.find("ref");
        // The size test turns down further keys next to ref, so {"ref": 3, "x": 1} is an error and
        // not a reference to 3.
        if (ref != value.end() && ref->is_number_integer() && value.size() == 1)
            return ctx.resolve_ref(ref->get<std::int64_t>());
    }
    ctx.error("expected {\"ref\": id} or null, got " + json_kind(value));
    return nullptr;
}

void wrong_ref_type(LoadContext& ctx, const Object& found, std::string_view wanted) {
    ctx.error("the reference is a " + ctx.registry().describe(found) + ", not a " + std::string(wanted));
}

MethodArg method_arg_from_json(const sys::JsonValue& v, LoadContext& ctx) {
    if (v.is_null()) return {};
    if (v.is_boolean()) return MethodArg(v.get<bool>());
    // Must come before the general number test, which integers also pass; they would otherwise
    // arrive as doubles.
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        // 3000000000 fits the 64 bits read here but not a 32-bit int, so it is reported instead of
        // being cut down.
        if (std::in_range<int>(i)) return MethodArg(static_cast<int>(i));
        ctx.error("the argument " + std::to_string(i) + " is out of range");
        return {};
    }
    if (v.is_number()) return MethodArg(v.get<double>());
    if (v.is_string()) return MethodArg(v.get<std::string>());
    if (v.is_object() && v.contains("ref")) {
        bool is_null = false;
        Object* o = resolve_handle_ref(v, ctx, is_null);
        return o ? MethodArg(o) : MethodArg(nullptr);
    }
    if (v.is_object() && v.contains("asset")) {
        const auto& guid = v["asset"];
        const std::string sub = v.contains("sub") && v["sub"].is_string() ? v["sub"].get<std::string>() : std::string();
        if (!guid.is_string()) {
            ctx.error("expected an asset guid, got " + json_kind(guid));
            return {};
        }
        Object* o = ctx.resolve_asset(guid.get<std::string>(), sub);
        return o ? MethodArg(o) : MethodArg(nullptr);
    }
    ctx.error("an argument is a bool, a number, a string or a reference, not " + json_kind(v));
    return {};
}

// Appends to out, and null or a missing list adds nothing. An entry without a method name, or
// whose target cannot be resolved, is reported and left out while the rest still load.
void load_listeners(std::vector<PersistentListener>& out, const sys::JsonValue& value, LoadContext& ctx) {
    if (value.is_null()) return;
    if (!value.is_object()) {
        ctx.error("expected {\"listeners\": [...]}, got " + json_kind(value));
        return;
    }
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "listeners") {
            auto scope = ctx.field(it.key());
            ctx.error("unknown key '" + it.key() + "' of an event");
        }
    const auto list = value.find("listeners");
    if (list == value.end()) return;
    auto list_scope = ctx.field("listeners");
    if (!list->is_array()) {
        ctx.error("expected an array of listeners, got " + json_kind(*list));
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto scope = ctx.index(i);
        const sys::JsonValue& l = (*list)[i];
        if (!l.is_object() || !l.contains("method") || !l["method"].is_string() || !l.contains("target")) {
            ctx.error("a listener needs a \"target\" and a \"method\" name, got " + json_kind(l));
            continue;
        }
        PersistentListener listener;
        listener.method = l["method"].get<std::string>();
        {
            // The block ends this part of the path before arg is read; errors in arg would
            // otherwise be filed below target.
            auto target_scope = ctx.field("target");
            const sys::JsonValue& target = l["target"];
            Object* o = nullptr;
            if (target.is_object() && target.contains("asset") && target["asset"].is_string()) {
                const std::string sub = target.contains("sub") && target["sub"].is_string()
                                            ? target["sub"].get<std::string>()
                                            : std::string();
                o = ctx.resolve_asset(target["asset"].get<std::string>(), sub);
            } else {
                bool is_null = false;
                o = resolve_handle_ref(target, ctx, is_null);
                // resolve_handle_ref accepts null without an error, but a listener cannot do
                // without a target, so it is reported here.
                if (is_null) ctx.error("a listener needs a target");
            }
            if (!o) continue;
            listener.target = Handle<Object>(o);
        }
        if (l.contains("arg")) {
            auto arg_scope = ctx.field("arg");
            listener.arg = method_arg_from_json(l["arg"], ctx);
        }
        // Checking against the target's dynamic type now puts a misspelt method name among the
        // load errors, with its path, well before the event is raised.
        const TypeInfo* type = ctx.registry().type_of(listener.target.get());
        const MethodInfo* method = type ? ctx.registry().find_method(*type, listener.method) : nullptr;
        if (!method) {
            ctx.error("no method '" + listener.method + "' on " + ctx.registry().describe(listener.target.get()));
        } else if (!method->accepts(listener.arg.kind())) {
            ctx.error("the method '" + listener.method + "' does not take a " +
                      std::string(enum_name(listener.arg.kind())));
        }
        out.push_back(std::move(listener));
    }
}

// A listener aimed into the copied tree ends up calling the copy, while one aimed outside it keeps
// its target. An object passed as argument is treated the same way. If try_get gives null, the
// handle is copied as it is.
void clone_listeners(std::vector<PersistentListener>& out, const std::vector<PersistentListener>& in,
                     CloneContext& ctx) {
    for (const PersistentListener& l : in) {
        PersistentListener copy = l;
        if (Object* target = l.target.try_get()) copy.target = Handle<Object>(ctx.remap(target));
        if (l.arg.kind() == MethodArg::Kind::Object)
            if (Object* o = l.arg.as_object()) copy.arg = MethodArg(ctx.remap(o));
        out.push_back(std::move(copy));
    }
}

// The type is looked up at load time and out is passed on unchecked, so it must point to an object
// of exactly the C++ type given. Records are then loaded field by field.
void load_dynamic(std::type_index type, std::string_view cpp_name, void* out, const sys::JsonValue& value,
                  LoadContext& ctx) {
    const TypeInfo* info = ctx.registry().find(type);
    if (info && info->kind == TypeKind::Value && info->load_value) {
        info->load_value(out, value, ctx);
    } else if (info && info->kind == TypeKind::Record) {
        ctx.registry().load_fields(*info, out, value, ctx);
    } else {
        ctx.error("no loader for " + std::string(cpp_name) + ": register it as a record or a value type");
    }
}

// Only records are copied here, field by field. For another kind or an unregistered type nothing
// happens, and out keeps what it held.
void clone_dynamic(std::type_index type, void* out, const void* in, CloneContext& ctx) {
    const TypeInfo* info = ctx.registry().find(type);
    if (info && info->kind == TypeKind::Record) ctx.registry().clone_fields(*info, out, in, ctx);
}

// Lets validate report a field type of the wrong kind, or one that is not registered, before
// load_dynamic meets it with real data.
void check_dynamic(const TypeRegistry& registry, std::type_index type, std::string_view cpp_name,
                   const std::string& where, std::vector<std::string>& problems) {
    const TypeInfo* info = registry.find(type);
    if (!info || (info->kind != TypeKind::Record && info->kind != TypeKind::Value))
        problems.push_back(where + ": " + std::string(cpp_name) + " is neither a registered record nor a value type");
}

[[noreturn]] void throw_bad_method_arg(const MethodArg& arg, std::string_view wanted) {
    throw ArgumentException(
        "The method takes " + std::string(wanted) + ", not a " + std::string(enum_name(arg.kind())) + ".", "arg");
}

}  // namespace detail

// out is assigned only after the checks have passed, so a failed load leaves the earlier rotation
// in place.
void FieldCodec<Quat>::load(Quat& out, const sys::JsonValue& v, LoadContext& ctx) {
    if (v.is_object()) {
        const auto euler = v.find("euler");
        if (euler == v.end() || v.size() != 1) {
            ctx.error("expected {\"euler\": [x, y, z]} or [x, y, z, w], got " + detail::json_kind(v));
            return;
        }
        float f[3];
        if (detail::read_numbers(*euler, f, 3, 3, ctx)) out = quat_from_euler(Vec3(f[0], f[1], f[2]));
        return;
    }
    float f[4];
    if (!detail::read_numbers(v, f, 4, 4, ctx)) return;
    // The data has w last, while the constructor takes it first.
    const Quat q(f[3], f[0], f[1], f[2]);
    const float length = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    // Written as a negated comparison so that NaN, which compares false with everything, is caught
    // too. isfinite catches a length that overflowed to infinity.
    if (!(length > 1e-6f) || !std::isfinite(length)) {
        ctx.error("a rotation [x, y, z, w] cannot be zero");
        return;
    }
    // The stored rotation has length 1 even if the data does not: [0, 0, 0, 2] becomes [0, 0, 0,
    // 1].
    out = Quat(q.w / length, q.x / length, q.y / length, q.z / length);
}

void FieldCodec<Color>::load(Color& out, const sys::JsonValue& v, LoadContext& ctx) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // With length and digits checked here, stoi below gets two hex digits at a time and cannot
        // throw. The cast to unsigned char is needed because isxdigit is undefined for negative
        // values.
        const bool ok =
            (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!ok) {
            ctx.error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
            return;
        }
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // Each channel starts at the given position in the text: #FF8000 gives 255 / 255 = 1, then
        // 128 / 255, about 0.5, then 0, and with no fourth pair alpha is 1.
        out = Color{channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    // Alpha is preset to 1 for arrays of three numbers. Numbers in an array are taken as they
    // stand, without a division by 255.
    float f[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (detail::read_numbers(v, f, 3, 4, ctx)) out = Color{f[0], f[1], f[2], f[3]};
}

void FieldCodec<AnimationCurve>::load(AnimationCurve& out, const sys::JsonValue& v, LoadContext& ctx) {
    if (!v.is_object() || !v.contains("keys") || !v["keys"].is_array()) {
        ctx.error("expected {\"keys\": [[time, value, in, out], ...]}, got " + detail::json_kind(v));
        return;
    }
    const sys::JsonValue& keys = v["keys"];
    // Keys are collected here and handed over in one go, so that the first bad key ends the load
    // with the curve unchanged.
    std::vector<Keyframe> frames;
    auto scope = ctx.field("keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto key_scope = ctx.index(i);
        // Two numbers are enough: [0.5, 2] is time 0.5 and value 2, with in and out left at 0.
        float f[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        if (!detail::read_numbers(keys[i], f, 2, 4, ctx)) return;
        frames.push_back(Keyframe{f[0], f[1], f[2], f[3]});
    }
    out.set_keys(std::move(frames));
}

// ---------------------------------------------------------------------------------------------
// Calls by name

namespace {
// The engine of the object itself comes first. The current engine serves objects that have none
// and targets that are neither a component nor a scene object. With no engine at all it throws.
const TypeRegistry& registry_for(Object& target) {
    Engine* engine = nullptr;
    if (auto* c = dynamic_cast<Component*>(&target)) engine = c->engine();
    else if (auto* s = dynamic_cast<SceneObject*>(&target)) engine = s->engine();
    if (!engine) engine = Engine::try_current();
    if (!engine)
        throw InvalidOperationException(
            "Methods are called by name through an engine's type registry; none is installed.");
    return engine->type_registry();
}
}  // namespace

// Throws when no engine can be found; false means that the target has no such method or that its
// type is not registered.
bool call_method(Object& target, std::string_view method, const MethodArg& arg) {
    return registry_for(target).call_method(target, method, arg);
}

// Each component is asked through its own dynamic type, and one without the method is simply
// passed over. The result counts the components that took the call, so 0 means that none of them
// has the method.
std::size_t send_message(SceneObject& object, std::string_view method, const MethodArg& arg) {
    const TypeRegistry& registry = registry_for(object);
    std::size_t called = 0;
    for (Component* c : object.components()) {
        Handle<Component> alive(c);
        if (!alive) continue;
        if (registry.call_method(*c, method, arg)) ++called;
    }
    return called;
}

namespace detail {
void invoke_persistent(const PersistentListener& listener, const MethodArg& event_arg) {
    Object* target = listener.target.try_get();
    if (!target) return;
    // An argument stored with the listener wins over the event's own. If the event passes 5, a
    // listener without an argument gets 5 and one that stores 7 gets 7.
    const MethodArg& arg = listener.arg.empty() ? event_arg : listener.arg;
    // Only a call that returns false leads to the warning. Exceptions, whether from the method or
    // from registry_for, pass on to whoever raised the event.
    if (!call_method(*target, listener.method, arg))
        ConsoleSink::instance().write(LogSeverity::Warning, "Engine",
                                      "An event listener calls '" + listener.method + "', which " +
                                          registry_for(*target).describe(*target) + " does not have.");
}
}  // namespace detail

}  // namespace plat
