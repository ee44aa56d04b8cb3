/*
 * Holds the out-of-line parts of the built-in asset types: instantiating and filling templates,
 * the reflected fields of text and sprites, and the names under which the four types are
 * registered.
 */
#include "platform/assets/builtin_assets.hpp"

#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

Template::~Template() = default;

SceneObject& Template::instantiate(Transform* parent) const {
    if (!root_) throw InvalidOperationException("The template '" + name() + "' is empty.");
    // A given parent decides the engine; if its owner has none this throws, with no fallback to
    // the current engine.
    Engine* engine = parent ? parent->owner().engine() : Engine::try_current();
    if (!engine) throw InvalidOperationException("Instantiating the template '" + name() + "' needs an engine.");
    return engine->instantiate(*root_, parent);
}

Object* Template::find_local(std::int64_t id) const {
    const auto it = locals_.find(id);
    return it == locals_.end() ? nullptr : it->second;
}

void Template::set_root(std::unique_ptr<SceneObject> root, std::unordered_map<std::int64_t, Object*> locals) {
    // The ids point into the tree, so they are replaced before the assignment to root_ destroys
    // the old one.
    locals_ = std::move(locals);
    root_ = std::move(root);
}

void TextAsset::reflect(TypeBuilder<TextAsset>& t) { t.field("text", &TextAsset::text); }

void Sprite::reflect(TypeBuilder<Sprite>& t) { t.field("texture", &Sprite::texture); }

SceneAsset::~SceneAsset() = default;

void register_asset_types(TypeRegistry& registry) {
    registry.asset<Template>("Template");
    registry.asset<SceneAsset>("Scene");
    registry.asset<TextAsset>("TextAsset");
    registry.asset<Sprite>("Sprite");
}

}  // namespace plat
