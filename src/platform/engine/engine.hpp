#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/async/context.hpp"
#include "platform/base/random.hpp"
#include "platform/base/time.hpp"
#include "platform/engine/callback_list.hpp"
#include "platform/engine/frame_snapshot.hpp"
#include "platform/engine/module.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/services.hpp"

namespace plat::async {
class Runtime;
class FrameScheduler;
}  // namespace plat::async

namespace plat {

class TypeRegistry;
class CloneContext;

struct EngineConfig {
    // False: virtual time (a ManualClock that step(dt) advances), the default for headless runs
    // and tests. True: the real clock, for the window front-end.
    bool real_time = false;
    std::filesystem::path persistent_data_path, package_root, content_root;
    // The key store's folder, kept apart from the persistent data so that a copy of that folder
    // opens nothing without it; empty: "<persistent_data_path>-keys" beside it.
    std::filesystem::path keystore_path;
    int screen_width = 1440, screen_height = 3200;
    std::uint32_t seed = 1;
    async::PoolMode pool = async::PoolMode::deterministic();
    std::string version = "0.1.0", identifier = "com.zarn.dasher", platform = "Android";
};

struct Time {
    float delta = 0.0f;  // scaled; fixed_delta inside fixed steps
    float unscaled_delta = 0.0f;
    float time_scale = 1.0f;
    float time = 0.0f;  // scaled game time (fixed time inside fixed steps)
    float unscaled_time = 0.0f;
    double realtime_since_startup = 0.0;
    float fixed_delta = 0.02f;
    std::int64_t frame_count = 0;  // 1 in the first frame
};

// The engine: the scene, the frame loop and the services around them. One is installed at a
// time; constructing it installs the async runtime over its clock too. Main thread only.
class Engine {
public:
    // InvalidOperationException when an engine or an async runtime is installed already.
    explicit Engine(EngineConfig config = {});
    // Destroys every scene object (on_disable, on_destroy), then the runtime (pending waits end
    // canceled), then the modules, last added first.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // InvalidOperationException when none is installed.
    static Engine& current();
    static Engine* try_current() noexcept;

    const EngineConfig& config() const noexcept { return config_; }

    // One frame through the phases of Phase. dt in seconds: finite and >= 0, else
    // ArgumentOutOfRangeException; no upper bound. Calling it from inside a frame throws
    // InvalidOperationException.
    void step(float dt);
    const Time& time() const noexcept { return time_; }
    // From the next frame on; 0 pauses scaled time. Negative or NaN: ArgumentOutOfRangeException.
    void set_time_scale(float scale);
    // The phase running now; empty between frames.
    std::optional<Phase> current_phase() const noexcept { return phase_; }

    Application& application() noexcept { return application_; }
    Screen& screen() noexcept { return screen_; }
    DeviceInfo& device() noexcept { return device_; }
    Quality& quality() noexcept { return quality_; }
    Layers& layers() noexcept { return layers_; }
    GlobalRandom& random() noexcept { return random_; }
    Scenes& scenes() noexcept { return scenes_; }
    TypeRegistry& type_registry() noexcept { return *registry_; }

    async::Runtime& runtime() noexcept { return *runtime_; }
    async::MainThreadDispatcher& dispatcher() noexcept;
    async::FrameScheduler& frames() noexcept;
    const Clock& clock() const noexcept { return *clock_; }

    // A new scene object (with its Transform only), at the root or under parent.
    SceneObject& create_object(std::string name, Transform* parent = nullptr);
    SceneObject& create_object(std::string name, Transform* parent, const TransformFactory& factory);
    // Moves a detached tree into the scene under parent (local pose kept), then wakes and
    // enables what is active in the hierarchy.
    SceneObject& attach(std::unique_ptr<SceneObject> tree, Transform* parent = nullptr);
    // Deep-copies a tree (scene or detached) through the type registry: objects, registered
    // components and their fields, active flags, local pose, layer; handles into the tree point
    // into the copy. The copy is named "<name>(Clone)" and attached like attach. What could not
    // be copied (unregistered components) is reported as console warnings, or in the context.
    SceneObject& instantiate(const SceneObject& source, Transform* parent = nullptr);
    SceneObject& instantiate(const SceneObject& source, Transform* parent, CloneContext& context);
    // Copies the component's object tree and returns the copy of the component.
    template <class T>
        requires std::is_base_of_v<Component, T>
    T& instantiate(const T& component, Transform* parent = nullptr) {
        return dynamic_cast<T&>(instantiate_component(component, parent));
    }

    // A scene object or a component: deferred to the end of the frame. Anything else (an asset)
    // throws InvalidOperationException.
    void destroy(Object& object);

    // In the engine's order (roots in order, depth-first pre-order, components in order).
    // Active objects only unless include_inactive.
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const;
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const;

    template <class T>
    T& add_module(std::unique_ptr<T> module) {
        static_assert(std::is_base_of_v<EngineModule, T>);
        T& ref = *module;
        modules_.push_back(std::move(module));
        ++modules_version_;
        return ref;
    }
    // The first module that is a T, or null.
    template <class T>
    T* module() const {
        // Asked behind every `X::of(engine)`, many times a frame: each type's answer is kept
        // until the module list changes.
        ModuleLookup& kept = module_lookup(detail::module_type_slot<T>());
        if (kept.version != modules_version_) {
            T* found = nullptr;
            for (const auto& m : modules_)
                if ((found = dynamic_cast<T*>(m.get()))) break;
            kept = {modules_version_, found};
        }
        return static_cast<T*>(kept.module);
    }

    // Headless by default: a NullBackend. The render phase builds a snapshot and presents it
    // only while the back-end draws.
    void set_render_backend(std::unique_ptr<IRenderBackend> backend);
    IRenderBackend& render_backend() noexcept { return *backend_; }
    // What the frame shows now: its number, the screen size and every module's part, into out
    // (cleared first). Counted in snapshots_built.
    void build_snapshot(FrameSnapshot& out);
    std::int64_t snapshots_built() const noexcept { return snapshots_built_; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class Scenes;

    struct Install {
        explicit Install(Engine* self);
        ~Install();
        Engine* self;
    };

    // Scene bookkeeping used by the object model.
    void add_root(std::unique_ptr<SceneObject> object, bool keep_persistent = false);
    std::unique_ptr<SceneObject> take_from_owner(SceneObject& object);
    std::vector<std::unique_ptr<SceneObject>>& siblings_of(SceneObject& object);
    void enter_scene(SceneObject& root);
    void register_component(Component& c);
    // A component joins the per-frame callback lists when it starts: the passes call only
    // started components, and no start pass runs during one, so the many components that never
    // start (inactive pooled and template objects) are not walked by every pass of every frame.
    void join_frame_passes(Component& c);
    void unregister_component(Component& c);
    void sync(Component& c);
    void sync_subtree(SceneObject& root);
    void request_destroy(Object& object);
    void component_added(Component& c);
    Component& instantiate_component(const Component& component, Transform* parent);

    // The frame.
    void run_phase(Phase phase);
    void notify_modules(Phase phase);
    template <class Pick, class Call>
    void each_live_component(Pick&& pick, Call&& call);
    template <class Call>
    void frame_pass(CallbackList& list, std::uint8_t left_out, Call&& call);
    void start_pass();
    void apply_notices();
    void destroy_pending();
    void destroy_object_now(SceneObject& object);
    void destroy_component_now(Component& c);
    void teardown() noexcept;
    template <class Fn>
    static void guarded(Fn&& fn) noexcept;

    void for_each_scene_object(const std::function<void(SceneObject&)>& fn, bool include_inactive) const;

    Install install_;
    EngineConfig config_;
    std::unique_ptr<Clock> clock_;
    ManualClock* manual_clock_ = nullptr;
    std::unique_ptr<async::Runtime> runtime_;

    Application application_;
    Screen screen_;
    DeviceInfo device_;
    Quality quality_;
    Layers layers_;
    GlobalRandom random_;
    Scenes scenes_;
    std::unique_ptr<TypeRegistry> registry_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    struct ModuleLookup {
        std::uint64_t version = 0;
        void* module = nullptr;  // the T* found, or null
    };
    ModuleLookup& module_lookup(std::size_t slot) const;
    std::uint64_t modules_version_ = 1;                 // changes with every module added or removed
    mutable std::vector<ModuleLookup> module_lookups_;  // by detail::module_type_slot
    std::unique_ptr<IRenderBackend> backend_;
    FrameSnapshot snapshot_;  // reused from frame to frame
    std::int64_t snapshots_built_ = 0;

    Time time_;
    double scaled_time_ = 0.0, unscaled_time_ = 0.0, fixed_time_ = 0.0, fixed_accumulator_ = 0.0;
    Duration start_monotonic_{0};
    double last_realtime_ = 0.0;
    std::optional<Phase> phase_;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> live_;  // in the scene, by instance id (= creation order)
    // The started live components whose class may have each per-frame callback, in the same order.
    CallbackList updates_, late_updates_, fixed_updates_;
    std::vector<Handle<Component>> start_queue_;
    std::vector<Handle<Object>> destroy_queue_;
    // Reused buffers of sync_subtree, one pair per nesting level (an enable callback may activate
    // another subtree), so that activating an object allocates nothing once they have grown.
    struct SyncScratch {
        std::vector<SceneObject*> nodes;
        std::vector<Component*> components;
    };
    std::vector<std::unique_ptr<SyncScratch>> sync_scratch_;
    std::size_t sync_depth_ = 0;
    bool tearing_down_ = false;
};

template <class T>
std::vector<T*> Engine::find_objects_of_type(bool include_inactive) const {
    std::vector<T*> out;
    for_each_scene_object(
        [&](SceneObject& o) {
            if constexpr (std::is_same_v<T, SceneObject>) {
                out.push_back(&o);
            } else {
                for (Component* c : o.components())
                    if (T* t = detail::component_as<T>(c)) out.push_back(t);
            }
        },
        include_inactive);
    return out;
}

template <class T>
T* Engine::find_object_of_type(bool include_inactive) const {
    T* found = nullptr;
    for_each_scene_object(
        [&](SceneObject& o) {
            if (found) return;
            if constexpr (std::is_same_v<T, SceneObject>) {
                found = &o;
            } else {
                found = o.get_component<T>();
            }
        },
        include_inactive);
    return found;
}

}  // namespace plat
