/*
 * Builds trees of scene objects from parsed JSON, expanding template instances on the way, with a
 * context that holds the ids, the asset lookups and the errors. add_root first counts what a node
 * would make and refuses cycles and oversized trees before any object exists. make then creates
 * objects and components, registers their ids and queues their fields, and finish loads those
 * fields once the ids are known, so a reference may point forward. The JSON must therefore stay
 * alive and unchanged until finish has run. An instance is merged into one node and built by a
 * nested builder in an id scope of its own.
 */
#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/assets/asset_load_context.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat::detail {

// ---------------------------------------------------------------------------------------------
// The context

AssetLoadContext::AssetLoadContext(const TypeRegistry& registry, std::string root_path, AssetResolver* resolver)
    : LoadContext(registry, std::move(root_path)), resolver_(resolver) {
    // The outermost id scope. Lookups use ids_.back() without a test, so there must be one from
    // the start.
    ids_.emplace_back();
}

// Searches the innermost scope alone: an object inside a template cannot refer to an id of the
// file around it, nor the other way round. The target must already be registered, which is why
// fields are loaded after the whole tree is made.
Object* AssetLoadContext::resolve_ref(std::int64_t id) {
    const auto& scope = ids_.back();
    const auto it = scope.find(id);
    if (it == scope.end()) {
        error("dangling reference: no object or component with id " + std::to_string(id) + " in this file");
        return nullptr;
    }
    return it->second;
}

Object* AssetLoadContext::resolve_asset(std::string_view guid, std::string_view sub) {
    return acquire(guid, sub).get();
}

// The GUID's form and the sub-asset are checked first, so the resolver is asked only for a
// well-formed GUID with no sub-asset. Each refusal here reports its own error before returning
// null.
std::shared_ptr<Asset> AssetLoadContext::acquire(std::string_view guid, std::string_view sub) {
    if (!is_guid(guid)) {
        error("'" + excerpt(guid) + "' is not a GUID (32 lower-case hex digits)");
        return nullptr;
    }
    if (!sub.empty()) {
        error("the asset " + std::string(guid) + " has no sub-asset '" + std::string(sub) +
              "': sub-assets are not supported");
        return nullptr;
    }
    if (!resolver_) {
        error("asset references cannot be resolved here (asset " + std::string(guid) + ")");
        return nullptr;
    }
    return resolver_->acquire(guid, *this);
}

// An empty result has been reported already, whether the address is unknown or there is no
// resolver to ask.
std::string AssetLoadContext::guid_of_address(std::string_view address) {
    std::string guid = resolver_ ? resolver_->guid_of_address(address) : std::string();
    if (guid.empty()) error("dangling reference: no asset with the address '" + excerpt(address) + "'");
    return guid;
}

std::optional<TemplateRoot> AssetLoadContext::template_root(std::string_view guid, std::string& name) {
    if (!resolver_) {
        error("templates cannot be expanded here (template " + std::string(guid) + ")");
        return std::nullopt;
    }
    std::string why;
    std::optional<TemplateRoot> root = resolver_->template_root(guid, name, why);
    if (!root) error(std::move(why));
    return root;
}

// The quiet counterpart of template_root, for counting and for labels. A missing template is left
// to the build, which asks again through template_root and reports it; an error here would show it
// twice.
std::optional<TemplateRoot> AssetLoadContext::find_template_root(std::string_view guid, std::string& name) {
    std::string why;
    return resolver_ ? resolver_->template_root(guid, name, why) : std::nullopt;
}

// The current path is stored with the GUID, because path() changes as scopes open and close.
void AssetLoadContext::note_reference(std::string guid, const AssetType& wanted) {
    references_.push_back(NotedReference{std::move(guid), path(), wanted});
}

// False when the id is taken in this scope; the first holder keeps it and the caller reports the
// second.
bool AssetLoadContext::add_local(std::int64_t id, Object& object) { return ids_.back().emplace(id, &object).second; }

std::string type_label(const TypeRegistry& registry, const AssetType& type) {
    const TypeInfo* info = registry.find(type.type);
    std::string out = info ? info->name : std::string(type.cpp_name);
    // A component type of void stands for no component being asked for. Types that are not
    // registered fall back to their C++ names.
    if (type.component != typeid(void)) {
        const TypeInfo* c = registry.find(type.component);
        out += " with a " + (c ? c->name : std::string(type.component_cpp_name)) + " component";
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The tree builder

namespace {

// Looks at the node itself, then its components, then its children depth first, and returns the
// first match. It does not enter templates that nested instances refer to: such an instance is
// found by its own id, but the ids inside its template are not. The pointer leads into the given
// tree, so changing the tree's lists can invalidate it.
sys::JsonValue* find_node_with_id(sys::JsonValue& node, std::int64_t id) {
    if (!node.is_object()) return nullptr;
    if (const auto it = node.find("id"); it != node.end() && it->is_number_integer() && it->get<std::int64_t>() == id)
        return &node;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (auto& c : *comps)
            if (c.is_object())
                if (const auto it = c.find("id");
                    it != c.end() && it->is_number_integer() && it->get<std::int64_t>() == id)
                    return &c;
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (auto& child : *children)
            if (sys::JsonValue* found = find_node_with_id(child, id)) return found;
    return nullptr;
}

// Override values replace the node's; a transform is merged key by key.
void merge_into(sys::JsonValue& node, const sys::JsonValue& fields) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        if ((key == "transform" || key == "rect") && it->is_object()) {
            std::string target = key;
            // A node may keep its transform under the other key. Merging into that one avoids a
            // node with both "transform" and "rect", which make reports as an error.
            if (!node.contains(key) && node.contains(key == "transform" ? "rect" : "transform"))
                target = key == "transform" ? "rect" : "transform";
            sys::JsonValue& into = node[target];
            if (!into.is_object()) into = sys::JsonValue::object();
            // Keys the override lacks are kept: overriding just "position" leaves the node's
            // "scale" as it was.
            for (auto f = it->begin(); f != it->end(); ++f) into[f.key()] = f.value();
        } else {
            node[key] = it.value();
        }
    }
}

// The keys of a transform node that apply_transform reads; the rest are fields of its type.
constexpr std::string_view kTransformKeys[] = {"type", "position", "scale", "euler", "rotation"};

// The whole text must be the number: "12" gives 12, while "12x", "+12", " 12" and an empty text
// are refused. A negative id is accepted.
bool parse_id(const std::string& text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

// Counts multiply with nesting: twenty levels of templates with ten instances each come to 10^20,
// past what 64 bits hold. A sum that wrapped round could land below the limit and let the tree
// through.
std::uint64_t add_saturated(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// Overrides that change which objects an instance has (a node's children, or a node turned into
// an instance) are applied to a copy before counting; others only change fields.
bool overrides_shape(const sys::JsonValue& instance) {
    const auto overrides = instance.find("overrides");
    if (overrides == instance.end() || !overrides->is_object()) return false;
    // A component's field that happens to be called "children" also answers true. That costs one
    // copy of the template and does not change the count.
    for (const auto& fields : *overrides)
        if (fields.is_object() && (fields.contains("children") || fields.contains("template"))) return true;
    return false;
}

// Counts the objects that building a node makes, through its template instances, making none:
// each template is counted once (a walk over the template graph, not over its expansion), and a
// template that contains an instance of itself is found on the way.
class ObjectCounter {
public:
    // expanding starts with the templates already being built around the node, so an instance of
    // one of those counts as a cycle too.
    ObjectCounter(AssetLoadContext& ctx, std::vector<std::string> expanding)
        : ctx_(ctx), expanding_(std::move(expanding)) {}

    // Nullopt when a cycle was found (then cycle() names it). Saturates rather than overflows.
    std::optional<std::uint64_t> count(const sys::JsonValue& node) {
        if (!node.is_object()) return 0;  // the build reports it
        const auto ref = node.find("template");
        if (ref == node.end()) {
            // One for the object itself plus all below it. Components are not counted.
            const std::optional<std::uint64_t> below = count_children(node);
            return below ? std::optional(add_saturated(1, *below)) : std::nullopt;
        }
        // Zero because make_instance builds nothing for such a node, not even the children it
        // adds, and reports the GUID itself.
        if (!ref->is_string() || !is_guid(ref->get<std::string>())) return 0;
        const std::string& guid = ref->get_ref<const std::string&>();
        // expanding_ is the chain of templates now open, not all those seen. Two instances of one
        // template side by side are therefore no cycle.
        if (std::find(expanding_.begin(), expanding_.end(), guid) != expanding_.end()) {
            describe_cycle(guid);
            return std::nullopt;
        }
        std::string name;
        const std::optional<TemplateRoot> root = ctx_.find_template_root(guid, name);
        if (!root) return 0;  // the build reports it
        expanding_.push_back(guid);
        std::optional<std::uint64_t> n;
        if (overrides_shape(node)) {
            // Works on a copy, since the template's parse serves other instances as well. The
            // result is not put in counted_, because it holds for this instance's overrides alone.
            sys::JsonValue merged = *root->root;
            apply_overrides(merged, node);
            n = count(merged);
        } else if (const auto known = counted_.find(guid); known != counted_.end()) {
            n = known->second;
        } else {
            n = count(*root->root);
            // A template counted without a cycle has none below it, whatever is around it.
            if (n) counted_.emplace(guid, *n);
            // The first one past the limit is the innermost: the one to look at.
            if (n && *n > ctx_.object_limit() && too_big_.empty())
                too_big_ = "the template '" + name + "' alone makes " + std::to_string(*n);
        }
        // Children the instance adds are built inside it, like the template's own.
        if (n) {
            // Counted while the GUID is still on the chain, as the build does it: an added child
            // that is an instance of the same template is a cycle. These children are left out of
            // counted_, which describes the bare template.
            const std::optional<std::uint64_t> added = count_children(node);
            n = added ? std::optional(add_saturated(*n, *added)) : std::nullopt;
        }
        expanding_.pop_back();
        return n;
    }

    const std::string& cycle() const noexcept { return cycle_; }
    // "the template 'X' alone makes N": the innermost template past the limit; empty when none.
    const std::string& too_big() const noexcept { return too_big_; }

private:
    // Missing "children", or a value that is not an array, adds nothing; make reports the wrong
    // type. A cycle below any child ends the count at once.
    std::optional<std::uint64_t> count_children(const sys::JsonValue& node) {
        const auto children = node.find("children");
        std::uint64_t total = 0;
        if (children == node.end() || !children->is_array()) return total;
        for (const auto& child : *children) {
            const std::optional<std::uint64_t> n = count(child);
            if (!n) return std::nullopt;
            total = add_saturated(total, *n);
        }
        return total;
    }

    static void apply_overrides(sys::JsonValue& merged, const sys::JsonValue& instance) {
        // Needs "overrides" to be present and an object, which overrides_shape has established.
        // Bad or unknown ids are skipped without a word here, because make_instance reports them.
        const sys::JsonValue& overrides = *instance.find("overrides");
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            std::int64_t id = 0;
            if (!parse_id(it.key(), id) || !it->is_object()) continue;
            if (sys::JsonValue* target = find_node_with_id(merged, id)) merge_into(*target, *it);
        }
    }

    void describe_cycle(const std::string& guid) {
        cycle_.clear();
        // Starts at the first use of the repeated template. With A, B and C open and B met again,
        // the text is 'B' > 'C' > 'B'; A merely leads into the cycle and is left out.
        const auto from = std::find(expanding_.begin(), expanding_.end(), guid);
        for (auto it = from; it != expanding_.end(); ++it) cycle_ += label(*it) + " > ";
        cycle_ += label(guid);
    }

    // Falls back to the bare GUID when the lookup gives no name.
    std::string label(const std::string& guid) {
        std::string name;
        ctx_.find_template_root(guid, name);
        return name.empty() ? guid : "'" + name + "'";
    }

    AssetLoadContext& ctx_;
    std::vector<std::string> expanding_;
    std::unordered_map<std::string, std::uint64_t> counted_;
    std::string cycle_, too_big_;
};

}  // namespace

// base_ is the context's path at this moment. Queued paths are stored relative to it, so finish
// has to run with the context back at the same path.
TreeBuilder::TreeBuilder(AssetLoadContext& ctx, const LayerLookup& layers, std::vector<std::string> expanding)
    : ctx_(ctx), layers_(layers), base_(ctx.path()), expanding_(std::move(expanding)) {}

TreeBuilder::~TreeBuilder() = default;

// Stores pointers to the target and to its JSON, so both must live until finish.
void TreeBuilder::defer(Object& target, const sys::JsonValue& fields, bool transform) {
    const std::string_view path = std::string_view(ctx_.path()).substr(std::min(base_.size(), ctx_.path().size()));
    // The entry is pushed before the text is appended, so paths_.size() is where its path will
    // start. All paths share one string and each entry holds an offset and a length: after
    // ".components[0]", 14 characters long, the next path starts at 14.
    pending_.push_back(Pending{&target, &fields, paths_.size(), path.size(), transform});
    paths_ += path;
}

bool TreeBuilder::within_limit(const sys::JsonValue& node, std::string_view label) {
    ObjectCounter counter(ctx_, expanding_);
    const std::optional<std::uint64_t> n = counter.count(node);
    if (!n) {
        ctx_.error("cyclic template reference: " + counter.cycle() + " (a template contains an instance of itself); " +
                   std::string(label) + " is not built");
        return false;
    }
    // The limit itself is allowed: with a limit of 100000, a tree of 100000 objects is built and
    // one of 100001 is not.
    if (*n <= ctx_.object_limit()) return true;
    ctx_.error(std::string(label) + " would make " + std::to_string(*n) + " objects, more than the limit of " +
               std::to_string(ctx_.object_limit()) +
               " for one instance (\"maxObjectsPerInstance\" in package/engine.json)" +
               (counter.too_big().empty() ? "" : ": " + counter.too_big()) + "; it is not built");
    return false;
}

// The count covers the whole tree, nested templates included, so make does not repeat it further
// down. The result is null when the tree is refused or its root node cannot be built. Otherwise
// the objects exist, but their queued fields are not loaded before finish.
std::unique_ptr<SceneObject> TreeBuilder::add_root(const sys::JsonValue& node, std::string_view label) {
    if (!within_limit(node, label)) return nullptr;
    std::unique_ptr<SceneObject> root;
    make(node, nullptr, &root);
    return root;
}

void TreeBuilder::finish() {
    // The queue is moved out first, so the loop and its string views do not depend on members that
    // could change while fields are loading.
    std::vector<Pending> pending = std::move(pending_);
    const std::string paths = std::move(paths_);
    pending_.clear();
    paths_.clear();
    for (Pending& p : pending) {
        // Puts back the path the entry was queued under, so that an error in a field names the
        // place it came from.
        auto scope = ctx_.segment(std::string_view(paths).substr(p.path_at, p.path_size));
        ctx_.registry().load_object(
            *p.target, *p.fields, ctx_,
            p.transform ? std::span<const std::string_view>(kTransformKeys) : std::span<const std::string_view>());
    }
}

// The object goes under parent when there is one, otherwise into *root_out, so a call without a
// parent must pass root_out. lists, when given, is the node to take "components" and "children"
// from in place of node itself. Returns null when no object was made.
SceneObject* TreeBuilder::make(const sys::JsonValue& node, SceneObject* parent, std::unique_ptr<SceneObject>* root_out,
                               const sys::JsonValue* lists) {
    if (!node.is_object()) {
        ctx_.error("expected an object node, got " + json_kind(node));
        return nullptr;
    }
    // The keys read before the others, found in one walk over the node.
    const sys::JsonValue *name_json = nullptr, *transform_node = nullptr, *rect_node = nullptr;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string_view key = it.key();
        // Handed over before anything is created, because an instance makes its own object.
        if (key == "template") return make_instance(node, parent, root_out);
        if (key == "name") name_json = &*it;
        else if (key == "transform") transform_node = &*it;
        else if (key == "rect") rect_node = &*it;
    }

    std::string name = "GameObject";
    if (name_json) {
        auto scope = ctx_.field("name");
        codec_load(name, *name_json, ctx_);
    }

    // The transform's type is chosen when the object is made.
    const sys::JsonValue* transform_json = transform_node ? transform_node : rect_node;
    const std::string_view transform_key = transform_node ? "transform" : "rect";
    // After the error "transform" is used and "rect" is ignored.
    if (transform_node && rect_node) ctx_.error("an object has a \"transform\" or a \"rect\", not both");
    TransformFactory factory;
    if (transform_json) {
        auto scope = ctx_.field(transform_key);
        if (!transform_json->is_object()) {
            ctx_.error("expected an object, got " + json_kind(*transform_json));
            transform_json = nullptr;
        } else {
            // "rect" stands for RectTransform unless a "type" says otherwise. The plain Transform
            // leaves the factory empty, and so does a type that cannot be found, so the object is
            // still made after that error.
            std::string type = transform_key == "rect" ? "RectTransform" : "Transform";
            if (const auto t = transform_json->find("type"); t != transform_json->end()) {
                auto type_scope = ctx_.field("type");
                codec_load(type, *t, ctx_);
            }
            if (type != "Transform") {
                const TypeInfo* info = ctx_.registry().find(type);
                if (info && info->make_transform) factory = info->make_transform;
                else ctx_.error("'" + excerpt(type) + "' is not a registered transform type");
            }
        }
    }

    SceneObject* obj = nullptr;
    if (parent) {
        obj = &parent->create_child(name, factory);
    } else {
        *root_out = SceneObject::create_detached(name, factory);
        obj = root_out->get();
    }

    // A second walk, since these keys need the object, which could not be made before its name and
    // transform type were known.
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string_view key = it.key();
        const sys::JsonValue& value = it.value();
        if (key == "name" || key == "transform" || key == "rect") continue;
        auto scope = ctx_.field(key);
        if (key == "id") {
            if (!value.is_number_integer()) ctx_.error("an id is an integer, got " + json_kind(value));
            else if (!ctx_.add_local(value.get<std::int64_t>(), *obj))
                ctx_.error("the id " + std::to_string(value.get<std::int64_t>()) + " is used twice in this file");
        } else if (key == "active") {
            bool active = true;
            codec_load(active, value, ctx_);
            obj->set_active(active);
        } else if (key == "layer") {
            // Stays -1 when the layer cannot be resolved, and the object's layer is then not
            // touched. Without a lookup function each layer name counts as unknown, while indexes
            // still work.
            int layer = -1;
            if (value.is_string()) {
                layer = layers_ ? layers_(value.get<std::string>()) : -1;
                if (layer < 0) ctx_.error("unknown layer '" + excerpt(value.get<std::string>()) + "'");
            } else if (value.is_number_integer() && value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() < 32) {
                layer = static_cast<int>(value.get<std::int64_t>());
            } else {
                ctx_.error("a layer is a name or an index from 0 to 31, got " + json_kind(value));
            }
            if (layer >= 0) obj->set_layer(layer);
        } else if (key == "components" || key == "children") {
            // After the loop: every key of the object first.
        } else {
            ctx_.error("unknown key '" + std::string(key) + "' of an object");
        }
    }
    if (transform_json) {
        auto scope = ctx_.field(transform_key);
        apply_transform(obj->transform(), *transform_json);
    }

    // Set when an instance shares its template's lists: node then holds just the root's own keys.
    if (!lists) lists = &node;
    if (const auto comps = lists->find("components"); comps != lists->end()) {
        auto scope = ctx_.field("components");
        if (!comps->is_array()) ctx_.error("expected an array of components, got " + json_kind(*comps));
        for (std::size_t i = 0; comps->is_array() && i < comps->size(); ++i) {
            auto index_scope = ctx_.index(i);
            const sys::JsonValue& c = (*comps)[i];
            const auto type_it = c.is_object() ? c.find("type") : c.end();
            if (!c.is_object() || type_it == c.end() || !type_it->is_string()) {
                ctx_.error("a component is an object with a \"type\", got " + json_kind(c));
                continue;
            }
            const std::string& type = type_it->get_ref<const std::string&>();
            const TypeInfo* info = ctx_.registry().find(type);
            // Stays null on each error branch below, and the loop then goes on to the next
            // component. One bad entry costs that component, not the object.
            Component* made = nullptr;
            if (!info) {
                ctx_.error("unknown type '" + excerpt(type) + "'");
            } else if (info->kind != TypeKind::Component) {
                // Transforms get past this kind test and are refused by the next branch, because
                // an object's transform is chosen when the object is created.
                ctx_.error("'" + type + "' is a " + std::string(enum_name(info->kind)) + " type, not a component");
            } else if (info->make_transform || info->type == typeid(Transform)) {
                ctx_.error("'" + type + "' is a transform: give it as the object's \"transform\": {\"type\": \"" +
                           type + "\"}");
            } else if (!info->add_to || !(made = info->add_to(*obj))) {
                ctx_.error("'" + type + "' cannot be made by name");
            }
            if (!made) continue;
            // The id is registered now and the fields are loaded in finish, so the first component
            // can refer to one further down or in a child.
            if (const auto id = c.find("id"); id != c.end()) {
                auto id_scope = ctx_.field("id");
                if (!id->is_number_integer()) ctx_.error("an id is an integer, got " + json_kind(*id));
                else if (!ctx_.add_local(id->get<std::int64_t>(), *made))
                    ctx_.error("the id " + std::to_string(id->get<std::int64_t>()) + " is used twice in this file");
            }
            defer(*made, c, false);
        }
    }

    if (const auto children = lists->find("children"); children != lists->end()) {
        auto scope = ctx_.field("children");
        if (!children->is_array()) ctx_.error("expected an array of objects, got " + json_kind(*children));
        for (std::size_t i = 0; children->is_array() && i < children->size(); ++i) {
            auto index_scope = ctx_.index(i);
            // The result is not needed: a child that cannot be made has reported its error, and
            // its siblings are still built.
            make((*children)[i], obj, nullptr);
        }
    }
    return obj;
}

// Sets the common keys at once and queues the node for finish if it has others. The position,
// scale and rotation are loaded over the transform's present values.
void TreeBuilder::apply_transform(Transform& transform, const sys::JsonValue& node) {
    bool rest = false;
    bool has_euler = false, has_rotation = false;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        auto scope = ctx_.field(key);
        if (key == "type") continue;
        if (key == "position") {
            Vec3 p = transform.local_position();
            codec_load(p, *it, ctx_);
            transform.set_local_position(p);
        } else if (key == "scale") {
            Vec3 s = transform.local_scale();
            codec_load(s, *it, ctx_);
            transform.set_local_scale(s);
        } else if (key == "euler") {
            has_euler = true;
            Vec3 e{0.0f};
            // Euler angles start from zero, not from the present rotation. Setting them after a
            // failed load could turn the object back to no rotation, so they are set only if the
            // load added no error.
            const std::size_t before = ctx_.errors().size();
            codec_load(e, *it, ctx_);
            if (ctx_.errors().size() == before) transform.set_local_euler_angles(e);
        } else if (key == "rotation") {
            has_rotation = true;
            Quat q = transform.local_rotation();
            codec_load(q, *it, ctx_);
            transform.set_local_rotation(q);
        } else {
            // Not an error yet: the key may be a field of the derived transform type, which the
            // type registry deals with in finish.
            rest = true;
        }
    }
    if (has_euler && has_rotation) ctx_.error("a transform has an \"euler\" or a \"rotation\", not both");
    // The fields of a derived transform type (a UI rectangle), loaded with the components.
    if (rest) defer(transform, node, true);
}

// Lays the instance's own keys and then its overrides over the template's root, and builds the
// merged node like any other. The instance's id is handled apart, after the build.
SceneObject* TreeBuilder::make_instance(const sys::JsonValue& node, SceneObject* parent,
                                        std::unique_ptr<SceneObject>* root_out) {
    // The const lookup needs the key to exist; make calls this only after finding it.
    const sys::JsonValue& ref = node["template"];
    if (!ref.is_string() || !is_guid(ref.get<std::string>())) {
        auto scope = ctx_.field("template");
        ctx_.error("expected the GUID of a template, got " + json_kind(ref));
        return nullptr;
    }
    const std::string guid = ref.get<std::string>();
    // Tests the chain this builder is nested in, so the recursion ends here by itself and does not
    // rely on the earlier count.
    if (std::find(expanding_.begin(), expanding_.end(), guid) != expanding_.end()) {
        auto scope = ctx_.field("template");
        ctx_.error("cyclic template reference: the template " + guid + " contains an instance of itself");
        return nullptr;
    }
    std::string name;
    std::optional<TemplateRoot> root;
    {
        auto scope = ctx_.field("template");
        root = ctx_.template_root(guid, name);
    }
    if (!root) return nullptr;
    // An instance that adds no components or children and overrides nothing below its root
    // changes only the root's own keys: those are copied, and the template's components and
    // children are made from the template's parse where it is.
    const sys::JsonValue& source = *root->root;
    // A template whose root is itself an instance cannot share its lists: make would pass the node
    // on to make_instance, which takes no separate lists, and the components and children would be
    // lost. Such a root is copied whole.
    const bool shares_lists = source.is_object() && !source.contains("template") && !node.contains("components") &&
                              !node.contains("children") && !node.contains("overrides");
    sys::JsonValue merged;
    if (shares_lists) {
        merged = sys::JsonValue::object();
        for (auto it = source.begin(); it != source.end(); ++it)
            if (it.key() != "components" && it.key() != "children") merged[it.key()] = it.value();
    } else {
        merged = source;
    }

    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        // The id is left out on purpose. Copied over, it would replace the id of the template's
        // root, and references inside the template to that root would dangle.
        if (key == "template" || key == "overrides" || key == "id") continue;
        auto scope = ctx_.field(key);
        if (key == "name" || key == "active" || key == "layer") {
            merged[key] = it.value();
        } else if (key == "transform" || key == "rect") {
            // Merged key by key, so an instance that gives just a "position" keeps the template's
            // scale and rotation.
            if (!it->is_object()) ctx_.error("expected an object, got " + json_kind(*it));
            else merge_into(merged, sys::JsonValue::object({{key, *it}}));
        } else if (key == "components" || key == "children") {
            // Added to the instance, after the template's own.
            if (!it->is_array()) {
                ctx_.error("expected an array, got " + json_kind(*it));
                continue;
            }
            sys::JsonValue& list = merged[key];
            if (!list.is_array()) list = sys::JsonValue::array();
            // Appended at the end, so the template's own entries keep their indexes, which appear
            // in error paths.
            for (const auto& e : *it) list.push_back(e);
        } else {
            ctx_.error("unknown key '" + key + "' of a template instance");
        }
    }
    // Applied last, so an override of the root wins over the instance's own keys, and components
    // or children added above can be reached by id as well. For example {"12": {"name": "Door"}}
    // renames the object whose id is 12 in the merged tree.
    if (const auto overrides = node.find("overrides"); overrides != node.end()) {
        auto scope = ctx_.field("overrides");
        if (!overrides->is_object())
            ctx_.error("expected {\"<local id>\": {field: value}}, got " + json_kind(*overrides));
        for (auto it = overrides->begin(); overrides->is_object() && it != overrides->end(); ++it) {
            auto id_scope = ctx_.field(it.key());
            std::int64_t id = 0;
            if (!parse_id(it.key(), id)) {
                ctx_.error("'" + it.key() + "' is not a local id");
                continue;
            }
            if (!it->is_object()) {
                ctx_.error("expected an object of fields, got " + json_kind(*it));
                continue;
            }
            sys::JsonValue* target = find_node_with_id(merged, id);
            if (!target) {
                ctx_.error("no object or component with id " + std::to_string(id) + " in the template '" + name + "'");
                continue;
            }
            merge_into(*target, *it);
        }
    }

    SceneObject* made = nullptr;
    // Each instance gets a scope of its own. Two instances of a template whose root has id 1 would
    // otherwise report that id as used twice.
    ctx_.push_ids();
    {
        auto scope = ctx_.segment("{" + name + "}");
        // Each nested builder gets its own copy of the chain, so what one instance adds does not
        // count against its siblings.
        std::vector<std::string> expanding = expanding_;
        expanding.push_back(guid);
        TreeBuilder nested(ctx_, layers_, std::move(expanding));
        made = nested.make(merged, parent, root_out, shares_lists ? &source : nullptr);
        // Has to run before pop_ids, because references inside the template are resolved in this
        // scope, and before merged goes out of scope, because the queued entries point into it.
        nested.finish();
    }
    ctx_.pop_ids();

    // Registered after pop_ids, so the id belongs to the surrounding file. A reference to it there
    // gives the root object of the instance.
    if (const auto id = node.find("id"); made && id != node.end()) {
        auto scope = ctx_.field("id");
        if (!id->is_number_integer()) ctx_.error("an id is an integer, got " + json_kind(*id));
        else if (!ctx_.add_local(id->get<std::int64_t>(), *made))
            ctx_.error("the id " + std::to_string(id->get<std::int64_t>()) + " is used twice in this file");
    }
    return made;
}

}  // namespace plat::detail
