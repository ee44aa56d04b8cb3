#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/engine/object.hpp"

// The scene's object model: scene objects, their components and their transforms.
// Main thread only.
namespace plat {

class Engine;
class SceneObject;
class Transform;

// Base of every behaviour the game attaches to a scene object. The lifecycle callbacks run only
// for objects in a scene (never for detached templates):
//   awake       once, when the object is first active in the hierarchy (at once when added to
//               such an object, else when it becomes so)
//   on_enable   each time the component becomes active and enabled
//   start       once, in the next start pass of the frame loop, before its first update
//   update / late_update / fixed_update   per frame, while active and enabled, after start
//   on_disable  each time it stops being active and enabled (also before on_destroy)
//   on_destroy  when its destruction runs, if it was awoken
// A callback that throws is reported on the console; the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& scene_object() const noexcept { return *owner_; }
    SceneObject& owner() const noexcept { return *owner_; }
    Transform& transform() const noexcept;
    // Null for a component of a detached object.
    Engine* engine() const noexcept;

    template <class T>
    T* get_component() const;

    bool enabled() const noexcept { return enabled_; }
    // Runs on_enable / on_disable when is_active_and_enabled changes. A Transform is always
    // enabled: disabling one throws InvalidOperationException.
    void set_enabled(bool enabled);
    // In a scene, active in the hierarchy and enabled.
    bool is_active_and_enabled() const noexcept;

    // Deferred to the end of the frame; the object stays. A Transform cannot be destroyed
    // (InvalidOperationException). On a detached object the component is removed at once.
    void destroy();
    bool is_destroy_pending() const noexcept { return destroy_pending_; }

protected:
    Component();

    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    // Most components leave the per-frame callbacks out: these mark that the class has none, so
    // that the frame loop stops calling them (an override never calls them; they do nothing).
    virtual void update() { no_frame_callback_ |= kNoUpdate; }
    virtual void late_update() { no_frame_callback_ |= kNoLateUpdate; }
    virtual void fixed_update() { no_frame_callback_ |= kNoFixedUpdate; }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_app_pause(bool /*paused*/) {}
    virtual void on_app_focus(bool /*focused*/) {}
    virtual void on_app_quit() {}

private:
    friend class Engine;
    friend class SceneObject;

    static constexpr std::uint8_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;

    SceneObject* owner_ = nullptr;
    std::uint8_t no_frame_callback_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enable_notified_ = false;  // on_enable ran and on_disable has not since
    bool started_ = false;
    bool start_queued_ = false;
    bool destroy_pending_ = false;
    bool dying_ = false;  // its destruction is running: no more enable callbacks
    bool registered_ = false;
    bool is_transform_ = false;
};

// Position, rotation and scale relative to the parent, and the place in the hierarchy. Every
// scene object has exactly one, first in its component list. Derived transforms (UI rectangles)
// are made through a TransformFactory when the object is created.
//
// Left-handed axes: x right, y up, z forward. Euler angles in degrees, applied Z, X, then Y.
class Transform : public Component {
public:
    Transform() = default;

    // Hierarchy. Children are ordered; the sibling order is the listing and UI draw order.
    Transform* parent() const noexcept;
    // Moves the object (and its subtree) under p, last among p's children, or to the scene root
    // for null. keep_world keeps the world pose (scale approximately, as lossy scale), else the
    // local one. A cycle, or mixing scene and detached objects, throws InvalidOperationException.
    void set_parent(Transform* p, bool keep_world = true);
    std::size_t child_count() const noexcept;
    Transform& child(std::size_t index) const;  // IndexOutOfRangeException past the end
    std::vector<Transform*> children() const;
    std::size_t sibling_index() const noexcept;
    void set_sibling_index(std::size_t index);  // clamped to the last place
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();
    Transform& root() noexcept;
    // A direct child by name, or a path of them: "a/b". Null when there is none.
    Transform* find(std::string_view path) const;
    bool is_child_of(const Transform& ancestor) const noexcept;  // true for itself

    // Local pose.
    Vec3 local_position() const { return derived_position_ ? derived_local_position() : local_position_; }
    void set_local_position(const Vec3& p) {
        if (derived_position_) assign_local_position(p);
        else local_position_ = p;
        touch();
    }
    const Quat& local_rotation() const noexcept { return local_rotation_; }
    void set_local_rotation(const Quat& q);
    Vec3 local_euler_angles() const;
    void set_local_euler_angles(const Vec3& degrees);
    const Vec3& local_scale() const noexcept { return local_scale_; }
    void set_local_scale(const Vec3& s) {
        local_scale_ = s;
        touch();
    }

    // World pose.
    Vec3 position() const;
    void set_position(const Vec3& p);
    Quat rotation() const;
    void set_rotation(const Quat& q);
    Vec3 euler_angles() const;
    void set_euler_angles(const Vec3& degrees);
    void set_position_and_rotation(const Vec3& p, const Quat& q);
    // The world scale as well as a diagonal can hold it (exact without rotated, non-uniformly
    // scaled parents).
    Vec3 lossy_scale() const;

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    Mat4 local_to_world() const;
    Mat4 world_to_local() const;
    Vec3 transform_point(const Vec3& p) const;
    Vec3 inverse_transform_point(const Vec3& p) const;
    // Directions turn with the rotation only.
    Vec3 transform_direction(const Vec3& d) const;
    Vec3 inverse_transform_direction(const Vec3& d) const;

    // The transform places itself by a layout of its own (the UI's rectangle transform).
    bool derives_local_position() const noexcept { return derived_position_; }

    // Change stamps, so that caches of world poses (physics shapes) can tell whether they are
    // still valid without recomputing them. Every change of a transform's local pose or parent
    // takes a new stamp from one process-wide counter (main thread only). A world pose computed
    // when last_change_stamp() was s still holds while world_change_stamp() <= s.
    // The largest stamp of this transform and its ancestors.
    std::uint64_t world_change_stamp() const noexcept;
    // The largest stamp of this transform and everything below it: their poses, and which
    // children each has in which order (so a cache of a whole subtree, such as a canvas's hit
    // list, can tell it is still valid from its root alone).
    std::uint64_t subtree_change_stamp() const noexcept { return subtree_changed_; }
    static std::uint64_t last_change_stamp() noexcept { return s_last_change_; }

protected:
    // Derived transforms call it when something of theirs moves the object.
    void touch() noexcept {
        changed_ = ++s_last_change_;
        mark_subtree_changed(changed_);
    }

    // A derived transform whose local position follows from its own layout (a UI rectangle
    // placed by anchors in its parent's rectangle) says so once, at construction; the pose
    // then reads and writes the position through the two hooks below.
    void derive_local_position() noexcept { derived_position_ = true; }
    virtual Vec3 derived_local_position() const { return local_position_; }
    // Keeps what it needs of p (the rectangle keeps z as stored here).
    virtual void assign_local_position(const Vec3& p) { local_position_ = p; }
    const Vec3& stored_local_position() const noexcept { return local_position_; }
    void store_local_position(const Vec3& p) noexcept { local_position_ = p; }

private:
    friend class SceneObject;
    friend class Engine;
    // This transform and its ancestors see a change below them.
    void mark_subtree_changed(std::uint64_t stamp) noexcept;
    // Its children were added, removed or reordered.
    void children_changed() noexcept { mark_subtree_changed(++s_last_change_); }

    inline static std::uint64_t s_last_change_ = 0;
    std::uint64_t changed_ = ++s_last_change_;
    std::uint64_t subtree_changed_ = changed_;
    // world_change_stamp is asked for every collider on every physics query: the answer is kept
    // while no transform anywhere has changed (every change takes a new stamp), and worked out
    // from the parent's kept answer otherwise.
    mutable std::uint64_t world_stamp_ = 0;
    mutable std::uint64_t world_stamp_at_ = 0;  // s_last_change_ when world_stamp_ was worked out

    // The world pose as last composed: the pose of an object deep in a hierarchy is asked for
    // several times a frame (camera rigs, attach points, moves by world position), and each
    // ask composed every ancestor's local pose again. An entry taken when last_change_stamp()
    // was s is valid while world_change_stamp() <= s; the *_at stamps hold s + 1 (0: none).
    // Kept only for scene objects (attaching a detached tree gives its root a parent without
    // a change stamp) and, for the matrix, not below a transform that derives its position
    // (a UI rectangle also follows layout inputs the stamps do not cover). Made on first use,
    // since most transforms are never asked for their world pose.
    struct PoseCache {
        Mat4 world{1.0f};
        Mat4 inverse{1.0f};  // of world, while inverse_at == world_at
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::uint64_t world_at = 0;
        std::uint64_t inverse_at = 0;
        std::uint64_t rotation_at = 0;
    };
    bool pose_valid(std::uint64_t at) const noexcept { return at != 0 && world_change_stamp() < at; }
    PoseCache& pose_cache() const;
    mutable std::unique_ptr<PoseCache> pose_;
    bool derived_position_ = false;
    Vec3 local_position_{0.0f};
    Quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 local_scale_{1.0f};
};

using TransformFactory = std::function<std::unique_ptr<Transform>()>;

enum class HideFlags : std::uint32_t { None = 0, Hidden = 1, NotSaved = 2 };
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

// A node of the scene (or of a detached template tree) holding components.
//
// Scene objects come from Engine::create_object and are owned by the scene (roots) or by their
// parent. Detached trees come from create_detached: owned by the returned unique_ptr, never in
// a scene, no callbacks ever; they are templates that get deep-copied (Engine::instantiate) or
// moved (Engine::attach) into the scene.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    static std::unique_ptr<SceneObject> create_detached(std::string name, const TransformFactory& factory = {});
    // A child of this object: in the scene when this is, else detached like this.
    SceneObject& create_child(std::string name, const TransformFactory& factory = {});

    Engine* engine() const noexcept { return engine_; }
    bool is_in_scene() const noexcept { return engine_ != nullptr; }

    bool active_self() const noexcept { return active_self_; }
    // Writing the current value runs nothing; otherwise on_enable / on_disable cascade through
    // the objects whose in-hierarchy state changes.
    void set_active(bool active);
    // This object and every ancestor are active (for detached trees too: the flags alone).
    bool active_in_hierarchy() const noexcept;

    int layer() const noexcept { return layer_; }
    void set_layer(int layer);  // 0..31, else ArgumentOutOfRangeException
    HideFlags hide_flags() const noexcept { return hide_flags_; }
    void set_hide_flags(HideFlags flags) noexcept { hide_flags_ = flags; }

    Transform& transform() const noexcept { return *transform_; }
    SceneObject* parent() const noexcept { return parent_; }

    template <class T, class... A>
    T& add_component(A&&... args);

    // Components in order; T may be a base class.
    template <class T>
    T* get_component() const;
    template <class T>
    std::vector<T*> get_components() const;
    // This object, then its ancestors.
    template <class T>
    T* get_component_in_parent(bool include_inactive = false) const;
    // This object and its subtree, depth-first pre-order, components in order on each object.
    // The active-only form skips inactive objects and their subtrees.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;
    std::vector<Component*> components() const;
    // The same into out (emptied first), which keeps its storage: for callers on every frame.
    void components(std::vector<Component*>& out) const;
    std::size_t component_count() const noexcept { return components_.size(); }
    // Taken anew whenever a component joins or leaves the object, from one counter for all
    // objects: a value names one object's list at one moment, so what was worked out from an
    // object's components holds while its stamp is the one it was worked out at.
    std::uint64_t components_stamp() const noexcept { return components_stamp_; }

    // Deferred to the end of the frame; takes the subtree along. A detached child is removed at
    // once (no callbacks); a detached root belongs to its unique_ptr (InvalidOperationException).
    void destroy();
    // Destruction requested for this object or an ancestor.
    bool is_destroy_pending() const noexcept;

    // The engine's order over this subtree: depth-first pre-order.
    void for_each_in_subtree(const std::function<void(SceneObject&)>& fn, bool include_inactive = true);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class Scenes;

    SceneObject(std::string name, Engine* engine, const TransformFactory& factory);
    Component& attach_component(std::unique_ptr<Component> component);
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const;

    Engine* engine_ = nullptr;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    int layer_ = 0;
    HideFlags hide_flags_ = HideFlags::None;
    bool active_self_ = true;
    bool destroy_pending_ = false;
    bool dying_ = false;
    bool persistent_ = false;  // a root kept across scene unloads

    void components_changed() noexcept { components_stamp_ = ++s_components_change_; }
    inline static std::uint64_t s_components_change_ = 0;
    std::uint64_t components_stamp_ = 0;

    // active_in_hierarchy is asked for every component several times a frame; the answer is kept
    // until any object's active flag or parent changes (main thread only, like the change stamps).
    void hierarchy_changed() noexcept { ++s_hierarchy_epoch_; }
    inline static std::uint64_t s_hierarchy_epoch_ = 1;
    mutable std::uint64_t active_epoch_ = 0;
    mutable bool active_cached_ = false;
};

namespace detail {
// The component as a T, or null, as a dynamic_cast answers. Components are looked up by type many
// times a frame, and a failing dynamic_cast walks the class's bases comparing type names; whether
// a class is a T is the same for all its objects, so the answer is kept per class (per thread).
template <class T>
T* component_as(Component* c) {
    enum class Is : unsigned char { Not, Exactly, Derived };
    struct Known {
        const std::type_info* type;
        Is is;
    };
    thread_local std::vector<Known> known;
    const std::type_info* type = &typeid(*c);
    for (const Known& k : known) {
        if (k.type != type) continue;
        if (k.is == Is::Not) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            if (k.is == Is::Exactly) return static_cast<T*>(c);
        return dynamic_cast<T*>(c);
    }
    T* t = dynamic_cast<T*>(c);
    known.push_back({type, !t ? Is::Not : type == &typeid(T) ? Is::Exactly : Is::Derived});
    return t;
}

// The object that components constructed right now belong to, so that constructors can reach it.
struct ConstructingOwner {
    explicit ConstructingOwner(SceneObject* owner);
    ~ConstructingOwner();
    SceneObject* previous;
};
}  // namespace detail

template <class T, class... A>
T& SceneObject::add_component(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "add_component<T> needs T derived from plat::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform, made when it is created");
    std::unique_ptr<T> made;
    {
        detail::ConstructingOwner scope(this);
        made = std::make_unique<T>(std::forward<A>(args)...);
    }
    T& ref = *made;
    attach_component(std::move(made));
    return ref;
}

template <class T>
T* SceneObject::get_component() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return transform_;
    } else {
        for (const auto& c : components_)
            if (T* t = detail::component_as<T>(c.get())) return t;
        return nullptr;
    }
}

template <class T>
std::vector<T*> SceneObject::get_components() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = detail::component_as<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::get_component_in_parent(bool include_inactive) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (include_inactive || o->active_in_hierarchy())
            if (T* t = o->get_component<T>()) return t;
    return nullptr;
}

template <class T>
void SceneObject::collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const {
    if (!include_inactive && !active_self_) return;
    for (const auto& c : components_) {
        if (T* t = detail::component_as<T>(c.get())) {
            out.push_back(t);
            if (first_only) return;
        }
    }
    for (const auto& child : children_) {
        child->collect_in_children(out, include_inactive, first_only);
        if (first_only && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    std::vector<T*> out;
    collect_in_children(out, include_inactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
    std::vector<T*> out;
    if (!include_inactive && !active_in_hierarchy()) return out;
    collect_in_children(out, include_inactive, false);
    return out;
}

template <class T>
T* Component::get_component() const {
    return owner_->get_component<T>();
}

inline Transform& Component::transform() const noexcept { return owner_->transform(); }

}  // namespace plat
