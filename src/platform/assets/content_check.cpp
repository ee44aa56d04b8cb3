/*
 * Gathers the problems of a content folder into one list. Registered types are validated first,
 * then a temporary catalog checks its own assets, and after that templates and configuration
 * assets are loaded one at a time so that the content rules of their types can run on real
 * instances. The engine settings come last. Rules are looked up through the type registry and
 * cover a type's registered bases as well.
 */
#include "platform/assets/content_check.hpp"

#include <string>

#include "platform/assets/builtin_assets.hpp"
#include "platform/assets/engine_settings.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

namespace {

// The rules of the component's type and of its registered bases.
void apply_rules(const TypeRegistry& registry, const TypeInfo& type, const Object& instance,
                 std::vector<std::string>& problems, std::vector<std::string>& warnings) {
    // The type's own rule runs before those of its bases, and all of them append to the same two
    // lists. A base the registry doesn't know is passed over.
    if (type.content_rule) type.content_rule(instance, problems, warnings);
    for (const TypeInfo::BaseLink& base : type.bases)
        if (const TypeInfo* info = registry.find(base.type)) apply_rules(registry, *info, instance, problems, warnings);
}

// Walks the same bases as apply_rules, so a type without a rule of its own still counts when a
// base has one. check_assets relies on this to avoid loading assets that no rule would look at.
bool has_rules(const TypeRegistry& registry, const TypeInfo& type) {
    if (type.content_rule) return true;
    for (const TypeInfo::BaseLink& base : type.bases)
        if (const TypeInfo* info = registry.find(base.type); info && has_rules(registry, *info)) return true;
    return false;
}

// The rules' findings on one instance, reported at where in file.
void check_instance(const TypeRegistry& registry, const TypeInfo& type, const Object& instance, const std::string& file,
                    const std::string& where, std::vector<ContentProblem>& out) {
    std::vector<std::string> problems, warnings;
    apply_rules(registry, type, instance, problems, warnings);
    for (std::string& p : problems) out.push_back(ContentProblem{file, where, std::move(p)});
    // The trailing true sets these entries apart from the problems above; both carry the same file
    // and place.
    for (std::string& w : warnings) out.push_back(ContentProblem{file, where, std::move(w), true});
}

std::string path_of(const SceneObject& object) {
    // Builds the path from the root down: a Lid under Box under Crate gives "Crate/Box/Lid".
    return object.parent() ? path_of(*object.parent()) + "/" + object.name() : object.name();
}

void check_templates(AssetCatalog& catalog, const TypeRegistry& registry, std::vector<ContentProblem>& out) {
    for (const AssetInfo& info : catalog.list()) {
        if (info.type != "Template") continue;
        LoadHandle<Template> handle = catalog.load<Template>(AssetKey(info.guid));
        // A load that yields nothing, or a template without a root, is skipped without an entry
        // from here.
        if (const Template* loaded = handle.wait_for_completion(); loaded && loaded->root()) {
            loaded->root()->for_each_in_subtree([&](SceneObject& object) {
                for (const Component* component : object.components()) {
                    const TypeInfo* type = registry.type_of(*component);
                    if (type && has_rules(registry, *type))
                        check_instance(registry, *type, *component, info.file, path_of(object) + "." + type->name, out);
                }
            });
        }
        // Released only after the walk, as the loaded pointer and its components are used until
        // then, and also when the load failed, so each load is paired with one release.
        catalog.release(handle);
    }
}

// Configuration assets whose type has rules; the asset's own problems point at "$".
void check_assets(AssetCatalog& catalog, const TypeRegistry& registry, std::vector<ContentProblem>& out) {
    for (const AssetInfo& info : catalog.list()) {
        const TypeInfo* type = registry.find(info.type);
        if (!type || type->kind != TypeKind::Asset || !has_rules(registry, *type)) continue;
        // Loaded as plain Object, which sets no type predicate; the concrete type is already known
        // from the registry.
        LoadHandle<Object> handle = catalog.load<Object>(AssetKey(info.guid));
        if (const Object* loaded = handle.wait_for_completion())
            check_instance(registry, *type, *loaded, info.file, "$", out);
        catalog.release(handle);
    }
}

}  // namespace

std::vector<ContentProblem> check_content(Engine& engine, const std::filesystem::path& content_dir) {
    TypeRegistry& registry = engine.type_registry();
    // Comes before validate() and the catalog's loads, so that both find the built-in asset types
    // registered.
    register_asset_types(registry);
    std::vector<ContentProblem> out;
    for (const std::string& p : registry.validate()) {
        // Splits a line at its first ": ". "Coin.value: bad type" becomes place "Coin.value" and
        // message "bad type", the + 2 skipping the separator; a line without one is kept whole at
        // "$".
        const auto colon = p.find(": ");
        out.push_back(ContentProblem{"(types)", colon == std::string::npos ? "$" : p.substr(0, colon),
                                     colon == std::string::npos ? p : p.substr(colon + 2)});
    }
    // The problems come back as lines; the console would only repeat them.
    ConsoleCapture quiet;
    AssetCatalog catalog(engine);
    catalog.mount(content_dir);
    std::vector<ContentProblem> assets = catalog.check();
    out.insert(out.end(), assets.begin(), assets.end());
    check_templates(catalog, registry, out);
    check_assets(catalog, registry, out);
    std::vector<ContentProblem> settings = check_engine_settings(content_dir / "package");
    out.insert(out.end(), settings.begin(), settings.end());
    return out;
}

}  // namespace plat
