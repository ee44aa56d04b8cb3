#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets/asset_key.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/engine/module.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {

class Engine;
class SceneAsset;

// When loads complete. By default on the main thread at the frame-awaiter point (phase 7) of
// the next frame: a load asked for in frame N, or between frames N and N+1, completes in frame
// N+1. Tests pick the other forms to exercise both paths.
struct LoadLatency {
    enum class Kind { Immediate, NextFrame, AfterFrames, Manual };
    Kind kind = Kind::NextFrame;
    int frames = 1;

    static constexpr LoadLatency immediate() noexcept { return {Kind::Immediate, 0}; }
    static constexpr LoadLatency next_frame() noexcept { return {Kind::NextFrame, 1}; }
    // In frame N + n; n <= 0 is immediate.
    static constexpr LoadLatency after_frames(int n) noexcept { return {Kind::AfterFrames, n}; }
    // Only complete_pending() or wait_for_completion() complete them.
    static constexpr LoadLatency manual() noexcept { return {Kind::Manual, 0}; }
};

enum class SceneMode { Single, Additive };

// What the index knows about an asset without loading it.
struct AssetInfo {
    std::string guid, address, type, name;
    std::string file;  // relative to its content folder, e.g. "catalog/sample/sample.json"
};

// A problem with content: "<file>: <path>: <problem>".
struct ContentProblem {
    std::string file, path, problem;
    bool warning = false;  // worth a look, yet the content works
    std::string to_string() const;
};

// The assets of one engine: an index of every asset envelope under the mounted content folders
// (catalog/ and scenes/), and one entry per GUID with the count of its live handles. Loading an
// asset builds it through the engine's type registry; its {"asset": guid} fields load their
// targets as dependencies, counted with it. A second load of a loaded asset completes at once
// with the same object; releasing the last handle unloads the asset and then its dependencies.
// An unloaded asset's object lives on to the end of the frame, after the objects destroyed in
// it: what is drawn or torn down in that frame may still point to it. Loads never throw. Main
// thread only.
//
// One per engine, added as a module by install_assets / assets(engine).
class AssetCatalog final : public EngineModule {
public:
    explicit AssetCatalog(Engine& engine);
    ~AssetCatalog() override;
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    Engine& engine() const noexcept { return engine_; }

    // Indexes every *.json file under <content_dir>/catalog and <content_dir>/scenes: one
    // envelope or an array of them per file. Returns the problems met (unreadable files,
    // envelopes without a valid GUID or type, duplicate GUIDs or addresses: the first one
    // stays), which are also written to the console. Several folders may be mounted.
    std::vector<ContentProblem> mount(const std::filesystem::path& content_dir);
    // Indexes envelopes held in memory (ContentBuilder) as if they were a file named `file`.
    std::vector<ContentProblem> add_document(std::string_view json_text, std::string file);
    const std::vector<ContentProblem>& mount_problems() const noexcept;
    // The first folder mounted; empty when none.
    const std::filesystem::path& content_root() const noexcept;

    bool contains(const AssetKey& key) const;
    std::optional<AssetInfo> find(const AssetKey& key) const;
    // In index order.
    std::vector<AssetInfo> list() const;

    template <class T>
    LoadHandle<T> load(const AssetKey& key) {
        static_assert(std::is_base_of_v<Object, T>, "assets are plat::Object types");
        return LoadHandle<T>(load_as(key, asset_type<T>()));
    }
    // Loads the template and instantiates it under parent (or at the scene root); the result is
    // the instance. Releasing the handle destroys the instance (at the end of the frame) and then
    // releases the template. A parent destroyed before completion fails the load.
    LoadHandle<SceneObject> instantiate(const AssetKey& key, Transform* parent = nullptr);
    // Builds a scene file's roots afresh into the active scene and applies its settings
    // (layer names, quality levels). Single first unloads the scene's current roots (the
    // persistent ones stay). The first scene loaded runs the "after first scene loaded" hooks.
    // The scene's dependencies stay loaded until a later Single load replaces it; releasing the
    // handle only lets go of the result.
    LoadHandle<SceneAsset> load_scene(const AssetKey& key, SceneMode mode = SceneMode::Single);
    // Releasing an empty, released or foreign handle does nothing.
    void release(LoadHandleBase& handle);

    // Assets built and held now (dependencies included).
    std::size_t loaded_count() const noexcept;
    bool is_loaded(const AssetKey& key) const;
    // Live handles plus referring assets; 0 for an unknown key.
    int reference_count(const AssetKey& key) const;

    // The most objects one template or scene root may make when it is built (object_limit.hpp);
    // the first mount takes its folder's setting.
    void set_object_limit(std::uint64_t limit) noexcept;
    std::uint64_t object_limit() const noexcept;

    void set_latency(LoadLatency latency) noexcept { latency_ = latency; }
    LoadLatency latency() const noexcept { return latency_; }
    std::size_t pending_count() const noexcept;
    // Completes every pending load now, oldest first; returns how many.
    std::size_t complete_pending();

    // Synchronous, from <content>/resources: "<path>.asset.json" is an envelope built like a
    // catalog asset; "<path>.json" or "<path>.txt" is a TextAsset with the file's text. Null
    // (with a console error for bad files or paths) when there is none or it is not a T.
    // Loaded once and kept while the catalog lives.
    template <class T>
    T* load_resource(std::string_view path) {
        return dynamic_cast<T*>(load_resource_as(path, asset_type<T>()));
    }

    // Builds every indexed asset and reports what is wrong with the content: the index's own
    // problems, load errors (unknown types and fields, bad values, dangling {"asset"} and
    // {"ref"} references), and GUID references to assets that do not exist or are not what the
    // field wants. Leaves nothing loaded that was not loaded before.
    std::vector<ContentProblem> check();

    void on_phase(Phase phase, Engine& engine) override;

    // For LoadHandleBase.
    void complete_now(detail::LoadOperation& op);

private:
    struct Impl;

    std::shared_ptr<detail::LoadOperation> load_as(const AssetKey& key, const AssetType& type);
    Object* load_resource_as(std::string_view path, const AssetType& type);

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<const int> alive_;
    LoadLatency latency_;
};

// The engine's catalog, installed on first use (see install_assets).
AssetCatalog& assets(Engine& engine);
// The current engine's catalog.
AssetCatalog& current_assets();

// Start-up of the assets layer for an engine: registers the layer's asset types, adds the
// catalog module and, when the engine's config has a content root, mounts it and applies
// <content root>/package/engine.json (layer names, quality levels, screen size, device facts;
// problems go to the console). Repeated calls return the installed catalog. The application
// calls it once after registering its types; EngineHarness does the same.
AssetCatalog& install_assets(Engine& engine);

}  // namespace plat
