#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/asset.hpp"
#include "platform/engine/scene_object.hpp"

// The asset types the layer itself loads: templates, scenes, text and sprites.
namespace plat {

class TypeRegistry;

// A detached object tree built from content ("type": "Template"): never in a scene, no
// callbacks. Instantiating it deep-copies the tree through the type registry.
class Template final : public Asset {
public:
    Template() = default;
    ~Template() override;

    // Null for an empty template.
    SceneObject* root() const noexcept { return root_.get(); }
    template <class C>
    C* root_component() const {
        return root_ ? root_->get_component<C>() : nullptr;
    }

    // A copy in the current engine's scene (named "<name>(Clone)", refs remapped into the copy),
    // woken and enabled where active in the hierarchy. InvalidOperationException for an empty
    // template or without an engine.
    SceneObject& instantiate(Transform* parent = nullptr) const;

    // The object or component the file gave that local id; null when none.
    Object* find_local(std::int64_t id) const;

    // For loaders and builders.
    void set_root(std::unique_ptr<SceneObject> root, std::unordered_map<std::int64_t, Object*> locals = {});

private:
    std::unique_ptr<SceneObject> root_;
    std::unordered_map<std::int64_t, Object*> locals_;
};

// Text ("type": "TextAsset"): `text` inline, `file` relative to the envelope's folder, or
// `packageFile` relative to the content's package folder.
class TextAsset final : public Asset {
public:
    std::string text;
    // The file the text was read from, relative to its content folder
    // ("package/localization/en.json"); empty for a text the envelope holds.
    std::string file;
    static void reflect(TypeBuilder<TextAsset>& t);
};

// The minimal sprite: its name (the asset's name) and the texture it lives on.
class Sprite final : public Asset {
public:
    std::string texture;
    static void reflect(TypeBuilder<Sprite>& t);
};

struct SceneSettings {
    std::vector<std::pair<int, std::string>> layer_names;
    std::vector<std::string> quality_levels;
    Asset* sky_material = nullptr;
};

// A scene file ("type": "Scene"): its root objects, built detached, and its settings. Loading
// it as a scene (AssetCatalog::load_scene) builds the roots afresh into the active scene.
class SceneAsset final : public Asset {
public:
    SceneAsset() = default;
    ~SceneAsset() override;

    const SceneSettings& settings() const noexcept { return settings_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const noexcept { return roots_; }

    // For loaders.
    void set_settings(SceneSettings settings) { settings_ = std::move(settings); }
    void add_root(std::unique_ptr<SceneObject> root) { roots_.push_back(std::move(root)); }
    std::vector<std::unique_ptr<SceneObject>> take_roots() { return std::exchange(roots_, {}); }

private:
    SceneSettings settings_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

// "Template", "Scene", "TextAsset" and "Sprite".
void register_asset_types(TypeRegistry& registry);

}  // namespace plat
