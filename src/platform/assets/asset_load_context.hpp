#pragma once

// Internal to the assets library: how a loading asset reaches the catalog, and the object-tree
// builder shared by templates and scenes. Not for other libraries.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/asset_key.hpp"
#include "platform/assets/object_limit.hpp"
#include "platform/engine/reflection.hpp"

namespace plat::detail {

// A template's data.root inside its file's parse, which `doc` keeps alive while the node is in use.
struct TemplateRoot {
    std::shared_ptr<const sys::JsonValue> doc;
    const sys::JsonValue* root = nullptr;
};

// The catalog's side of one asset's load.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // The asset, counted as a dependency of what is loading; null with an error in ctx.
    virtual std::shared_ptr<Asset> acquire(std::string_view guid, LoadContext& ctx) = 0;
    // The GUID an address names; empty when none does.
    virtual std::string guid_of_address(std::string_view address) const = 0;
    // The data.root of a template, for nested instances; nullopt with the reason in error. name
    // gets the template's name.
    virtual std::optional<TemplateRoot> template_root(std::string_view guid, std::string& name, std::string& error) = 0;
};

// A GUID reference met while loading ("<guid>" in an AssetRef field), for the content check.
struct NotedReference {
    std::string guid;
    std::string path;
    AssetType wanted;
};

class AssetLoadContext final : public LoadContext {
public:
    AssetLoadContext(const TypeRegistry& registry, std::string root_path, AssetResolver* resolver);

    // Ids of the file (or nested template) being built now.
    Object* resolve_ref(std::int64_t id) override;
    Object* resolve_asset(std::string_view guid, std::string_view sub) override;
    std::shared_ptr<Asset> acquire(std::string_view guid, std::string_view sub);
    // Empty (with an error) when no asset has that address.
    std::string guid_of_address(std::string_view address);
    // Nullopt with an error.
    std::optional<TemplateRoot> template_root(std::string_view guid, std::string& name);
    // Nullopt with nothing recorded.
    std::optional<TemplateRoot> find_template_root(std::string_view guid, std::string& name);

    // The most objects that building one root (a template, a scene root) may make.
    std::uint64_t object_limit() const noexcept { return object_limit_; }
    void set_object_limit(std::uint64_t limit) noexcept { object_limit_ = limit; }

    void note_reference(std::string guid, const AssetType& wanted);
    std::vector<NotedReference>& references() noexcept { return references_; }

    // Nested template instances have ids of their own.
    void push_ids() { ids_.emplace_back(); }
    void pop_ids() { ids_.pop_back(); }
    // False when the id is taken in the current file.
    bool add_local(std::int64_t id, Object& object);
    const std::unordered_map<std::int64_t, Object*>& locals() const { return ids_.back(); }
    // The current file's ids, moved out for the built template once nothing more resolves them.
    std::unordered_map<std::int64_t, Object*> take_locals() { return std::move(ids_.back()); }

private:
    AssetResolver* resolver_;
    std::uint64_t object_limit_ = kDefaultObjectLimit;
    std::vector<std::unordered_map<std::int64_t, Object*>> ids_;
    std::vector<NotedReference> references_;
};

// Layer names to indices (-1 for an unknown name).
using LayerLookup = std::function<int(std::string_view)>;

// Builds detached object trees from object nodes: id, name, active, layer, transform (or rect),
// components, children; {"template": guid, ...} nodes expand another template with overrides.
// Objects and components of every root first, then their fields, so that {"ref": id} reaches
// anything in the file. Every problem goes to the context; what could be built is kept.
class TreeBuilder {
public:
    // expanding: the GUIDs of the templates being built around this one (cycles are refused).
    TreeBuilder(AssetLoadContext& ctx, const LayerLookup& layers, std::vector<std::string> expanding = {});
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    // Null when the node itself is unusable, or would make more objects than the context's limit
    // or holds a template cycle (found before anything is made); label names it in that message
    // ("the template 'Coin'"). The context's path should name the node, which stays alive until
    // finish(): its fields are loaded from where they are.
    std::unique_ptr<SceneObject> add_root(const sys::JsonValue& node, std::string_view label);
    // Loads the fields of everything added so far.
    void finish();

private:
    struct Pending {
        Object* target;
        // Into the node being built, which outlives finish().
        const sys::JsonValue* fields;
        std::size_t path_at, path_size;  // the path below base_, in paths_
        bool transform = false;          // a transform node: the keys apply_transform reads are passed over
    };

    // lists: the node whose "components" and "children" are made (node itself when null).
    SceneObject* make(const sys::JsonValue& node, SceneObject* parent, std::unique_ptr<SceneObject>* root_out,
                      const sys::JsonValue* lists = nullptr);
    SceneObject* make_instance(const sys::JsonValue& node, SceneObject* parent, std::unique_ptr<SceneObject>* root_out);
    void apply_transform(Transform& transform, const sys::JsonValue& node);
    // Whether building the node stays within the object limit, without a cycle (else an error).
    bool within_limit(const sys::JsonValue& node, std::string_view label);
    // Notes the fields of target to load in finish(), at the context's path.
    void defer(Object& target, const sys::JsonValue& fields, bool transform);

    AssetLoadContext& ctx_;
    const LayerLookup& layers_;
    std::string base_;
    std::vector<Pending> pending_;
    std::string paths_;                   // the pending paths one after another: one buffer, not a string each
    std::vector<std::string> expanding_;  // template GUIDs being expanded, for cycles
};

// A registered name for messages: the registry's, else the C++ one.
std::string type_label(const TypeRegistry& registry, const AssetType& type);

}  // namespace plat::detail
