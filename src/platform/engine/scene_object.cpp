/*
 * Implements the object tree: objects own their children and components through unique_ptr, and
 * the place in that tree also gives each Transform its parent. An object either belongs to an
 * engine, which is then told of additions, removals and activity changes, or is detached and
 * handles these itself. Local position, rotation and scale are the stored state, and world values
 * are composed through the parents on request. Results are cached against shared counters, so code
 * that changes a pose, a parent or an active flag must also signal it through touch() or
 * hierarchy_changed().
 */
#include "platform/engine/scene_object.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/base/errors.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"

namespace plat {

namespace {
// The owner that a Component constructor picks up. Being per thread, construction on one thread
// does not disturb another.
thread_local SceneObject* t_constructing_owner = nullptr;
}  // namespace

namespace detail {
// Saves the owner set before it and puts it back on destruction, so scopes nest: a component
// constructor that builds another object gets its own owner back afterwards, also when an
// exception unwinds.
ConstructingOwner::ConstructingOwner(SceneObject* owner) : previous(t_constructing_owner) {
    t_constructing_owner = owner;
}
ConstructingOwner::~ConstructingOwner() { t_constructing_owner = previous; }
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Component

Component::Component() : owner_(t_constructing_owner) {}

// Unregisters only what the engine had registered; a component of a detached object has no engine
// to tell.
Component::~Component() {
    if (registered_ && owner_ && owner_->engine_) owner_->engine_->unregister_component(*this);
}

Engine* Component::engine() const noexcept { return owner_ ? owner_->engine_ : nullptr; }

// On a detached object this only stores the flag. With an engine, sync() is called after the flag
// has its new value, and only on a real change.
void Component::set_enabled(bool enabled) {
    if (is_transform_) {
        if (!enabled) throw InvalidOperationException("A Transform is always enabled.");
        return;
    }
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Engine* e = engine()) e->sync(*this);
}

bool Component::is_active_and_enabled() const noexcept {
    return enabled_ && owner_ && owner_->engine_ && owner_->active_in_hierarchy();
}

// With an engine the request goes there. On a detached object the component is deleted before the
// call returns, so the caller must not use it afterwards.
void Component::destroy() {
    if (is_transform_)
        throw InvalidOperationException("The Transform of '" + owner_->name() + "' cannot be destroyed.");
    if (Engine* e = engine()) {
        e->request_destroy(*this);
        return;
    }
    auto& list = owner_->components_;
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    if (it != list.end()) list.erase(it);  // deletes this
}

// ---------------------------------------------------------------------------------------------
// SceneObject

SceneObject::SceneObject(std::string name, Engine* engine, const TransformFactory& factory)
    : Object(std::move(name)), engine_(engine) {
    std::unique_ptr<Transform> t;
    {
        // Lets the Transform's constructor, and whatever the factory builds, already find this
        // object as owner. The scope ends before the object is used further.
        detail::ConstructingOwner scope(this);
        if (factory) t = factory();
        // A missing factory and a factory that returns null both end in a plain Transform, so
        // transform_ is never null.
        if (!t) t = std::make_unique<Transform>();
    }
    // Set again because a factory may hand over a Transform that was constructed outside the scope
    // above.
    t->owner_ = this;
    t->is_transform_ = true;
    transform_ = t.get();
    // The Transform becomes the first entry of components_, and the destructor relies on that
    // position to delete it last.
    components_.push_back(std::move(t));
    components_changed();
}

SceneObject::~SceneObject() {
    // Children first, so that each object goes before the parent it belongs to.
    children_.clear();
    while (components_.size() > 1) components_.pop_back();
    // Only the Transform is left here. The other components went in reverse order of adding, while
    // transform_ still pointed to a live object.
    components_.clear();
}

std::unique_ptr<SceneObject> SceneObject::create_detached(std::string name, const TransformFactory& factory) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nullptr, factory));
}

SceneObject& SceneObject::create_child(std::string name, const TransformFactory& factory) {
    if (engine_) return engine_->create_object(std::move(name), transform_, factory);
    auto child = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nullptr, factory));
    // The parent link is set before hierarchy_changed(), so an active state computed after that
    // call already takes the new parent into account.
    child->parent_ = this;
    child->hierarchy_changed();
    children_.push_back(std::move(child));
    transform_->children_changed();
    return *children_.back();
}

void SceneObject::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    hierarchy_changed();
    // hierarchy_changed() comes first so that the engine sees the new state of the subtree. An
    // object that is dying is not synced again.
    if (engine_ && !dying_) engine_->sync_subtree(*this);
}

// Active means that this object and each ancestor have their own flag set. The answer is cached
// until the shared epoch moves, and asking a deep object fills the caches of the ancestors it had
// to ask. With its own flag off, the parent is not asked at all.
bool SceneObject::active_in_hierarchy() const noexcept {
    if (active_epoch_ == s_hierarchy_epoch_) return active_cached_;
    const bool active = active_self_ && (!parent_ || parent_->active_in_hierarchy());
    active_cached_ = active;
    active_epoch_ = s_hierarchy_epoch_;
    return active;
}

void SceneObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("layer", "A layer is an index from 0 to 31.");
    layer_ = layer;
}

Component& SceneObject::attach_component(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move below, which leaves component empty.
    Component& ref = *component;
    components_.push_back(std::move(component));
    components_changed();
    // Called last, so the engine meets a component that has its owner and is already in the list.
    if (engine_) engine_->component_added(ref);
    return ref;
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> out;
    components(out);
    return out;
}

void SceneObject::components(std::vector<Component*>& out) const {
    // The old content is dropped but the capacity stays, so a caller can reuse one vector for many
    // objects without allocating each time.
    out.clear();
    out.reserve(components_.size());
    for (const auto& c : components_) out.push_back(c.get());
}

void SceneObject::destroy() {
    if (engine_) {
        engine_->request_destroy(*this);
        return;
    }
    // A detached child is erased from its parent's list and so deleted at once. A detached root
    // has no such list to be erased from.
    if (!parent_)
        throw InvalidOperationException("The detached root '" + name() +
                                        "' belongs to its unique_ptr; reset that instead.");
    auto& list = parent_->children_;
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    if (it != list.end()) list.erase(it);  // deletes this
}

// True also when an ancestor is pending, since children go with the object that owns them.
bool SceneObject::is_destroy_pending() const noexcept {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->destroy_pending_) return true;
    return false;
}

// Visits parents before their children. The nodes are collected before the first call of fn, so fn
// may add or move children without upsetting the walk; objects added meanwhile are not visited.
// The list holds plain pointers, so fn must not delete an object still to be visited.
void SceneObject::for_each_in_subtree(const std::function<void(SceneObject&)>& fn, bool include_inactive) {
    if (!include_inactive && !active_in_hierarchy()) return;
    std::vector<SceneObject*> nodes;
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        nodes.push_back(&o);
        // Checking the child's own flag is enough: the start was checked in full and the walk
        // descends through active objects only.
        for (const auto& c : o.children_)
            if (include_inactive || c->active_self_) walk(*c);
    };
    walk(*this);
    for (SceneObject* o : nodes) fn(*o);
}

// ---------------------------------------------------------------------------------------------
// Transform

namespace {
// The 3x3 part of m with the rotation q taken out: what is left is the scale (and shear).
glm::mat3 unrotated(const Quat& q, const Mat4& m) { return glm::mat3_cast(glm::conjugate(q)) * glm::mat3(m); }

// Tests the determinant, which is the product of the scales when there is no shear. A scale of 0
// on one axis is refused, and so is a uniform 1e-7 (determinant about 1e-21), while 1e-6 (about
// 1e-18) passes. NaN and infinity are refused too.
bool invertible(const Mat4& m) {
    const float det = glm::determinant(glm::mat3(m));
    return std::isfinite(det) && std::fabs(det) > 1e-20f;
}
}  // namespace

Transform* Transform::parent() const noexcept {
    SceneObject* p = owner().parent_;
    return p ? p->transform_ : nullptr;
}

// Moves the owner between child lists, or to and from the engine's roots. All checks come before
// the first change, so a refused move leaves the tree as it was. With keep_world the local values
// are then recomputed from the old world pose; without it they stay and the world pose follows the
// new parent.
void Transform::set_parent(Transform* p, bool keep_world) {
    SceneObject& self = owner();
    SceneObject* new_parent = p ? &p->owner() : nullptr;
    if (new_parent == self.parent_) return;
    // is_child_of() counts a transform as its own child, so this also refuses making an object its
    // own parent.
    if (p && p->is_child_of(*this))
        throw InvalidOperationException("Cannot make '" + self.name() + "' a child of its own subtree.");
    if (new_parent && (new_parent->engine_ != self.engine_))
        throw InvalidOperationException("Cannot mix scene and detached objects in one hierarchy ('" + self.name() +
                                        "' under '" + new_parent->name() + "'); use Engine::attach.");
    // A detached object may therefore only move from one parent to another within detached trees.
    if (!self.engine_ && (!self.parent_ || !new_parent))
        throw InvalidOperationException(
            "A detached root belongs to its unique_ptr and a detached child cannot become "
            "a root ('" +
            self.name() + "').");

    // The old world pose has to be read now, since after the move these calls would go through the
    // new parent.
    const Vec3 world_position = position();
    const Quat world_rotation = rotation();
    const Vec3 world_scale = lossy_scale();
    const Mat4 world = local_to_world();
    const bool was_persistent = self.engine_ && self.engine_->scenes().is_persistent(self);

    if (Transform* old_parent = parent()) old_parent->children_changed();
    // Holds the object while it is in neither list; without this owner, erasing the entry would
    // delete it.
    std::unique_ptr<SceneObject> moved;
    if (self.parent_) {
        auto& list = self.parent_->children_;
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &self; });
        moved = std::move(*it);
        list.erase(it);
    } else {
        moved = self.engine_->take_from_owner(self);
    }
    if (new_parent) {
        self.parent_ = new_parent;
        self.hierarchy_changed();
        // The flag does not stay with an object that becomes a child. In the other branch
        // add_root() receives the state read before the move.
        self.persistent_ = false;
        new_parent->children_.push_back(std::move(moved));
    } else {
        self.parent_ = nullptr;
        self.hierarchy_changed();
        self.engine_->add_root(std::move(moved), was_persistent);
    }

    if (keep_world) {
        if (!p) {
            set_local_position(world_position);
            local_rotation_ = world_rotation;
            local_scale_ = world_scale;
        } else {
            const Mat4 parent_world = p->local_to_world();
            // Under a parent with a scale of 0, for example, no local values could give the old
            // world pose, so the local ones are left as they are.
            if (invertible(parent_world)) {
                const Mat4 to_parent = glm::inverse(parent_world);
                set_local_position(plat::transform_point(to_parent, world_position));
                // Takes the parent's rotation out: with the parent turned 90 degrees and the
                // object 120 about the same axis, 30 remain.
                local_rotation_ = glm::normalize(glm::conjugate(p->rotation()) * world_rotation);
                const glm::mat3 rest = unrotated(local_rotation_, to_parent * world);
                // Only the diagonal is kept. Shear, which arises under a rotated parent with
                // unequal scales, cannot be stored in a local scale and is dropped.
                local_scale_ = Vec3(rest[0][0], rest[1][1], rest[2][2]);
            }
        }
    }
    // Needed even without keep_world, because the new parent alone changes the world pose. It also
    // covers the rotation and scale, which were written directly above.
    touch();
    // The new ancestors may be active where the old ones were not, or the reverse.
    if (self.engine_) self.engine_->sync_subtree(self);
}

std::size_t Transform::child_count() const noexcept { return owner().children_.size(); }

Transform& Transform::child(std::size_t index) const {
    const auto& list = owner().children_;
    if (index >= list.size())
        throw IndexOutOfRangeException("Child index " + std::to_string(index) + " is out of range.");
    return *list[index]->transform_;
}

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> out;
    for (const auto& c : owner().children_) out.push_back(c->transform_);
    return out;
}

std::size_t Transform::sibling_index() const noexcept {
    SceneObject& self = owner();
    if (!self.parent_ && !self.engine_) return 0;
    // Roots of an engine are ordered in its own list, children in their parent's. A detached root
    // has no siblings and has already returned 0.
    const auto& list = self.engine_ && !self.parent_ ? self.engine_->roots_ : self.parent_->children_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &self) return i;
    return 0;
}

void Transform::set_sibling_index(std::size_t index) {
    SceneObject& self = owner();
    if (!self.parent_ && !self.engine_) return;
    auto& list = self.engine_ && !self.parent_ ? self.engine_->roots_ : self.parent_->children_;
    const std::size_t from = sibling_index();
    // The list holds at least this object, so size() - 1 cannot wrap. Too large an index means the
    // last place.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    std::unique_ptr<SceneObject> moved = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts places after the removal, so it is the final one: moving A from 0 to 2 in A
    // B C D leaves B C D, then gives B C A D.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(moved));
    if (Transform* p = parent()) p->children_changed();
}

// The largest size_t, which set_sibling_index() clamps to the last place.
void Transform::set_as_last_sibling() { set_sibling_index(static_cast<std::size_t>(-1)); }

Transform& Transform::root() noexcept {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

// Goes down one child name per path segment, taking the first child of that name, active or not.
// For "a/b" the first pass looks for "a" and leaves "b". Empty segments are skipped, so "/a//b"
// finds the same; a path without any name, such as "" or "/", gives null rather than this
// transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& c : at->owner().children_) {
            if (c->name() == name) {
                next = c->transform_;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// True for the transform itself as well, which set_parent() relies on.
bool Transform::is_child_of(const Transform& ancestor) const noexcept {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

void Transform::set_local_rotation(const Quat& q) {
    // Kept at unit length because other methods use the conjugate as the inverse, which holds for
    // unit quaternions only.
    local_rotation_ = glm::normalize(q);
    touch();
}
Vec3 Transform::local_euler_angles() const { return to_euler(local_rotation_); }
void Transform::set_local_euler_angles(const Vec3& degrees) {
    local_rotation_ = quat_from_euler(degrees);
    touch();
}

// Stamps this transform and its ancestors, so one look at an ancestor tells whether something
// below it has changed.
void Transform::mark_subtree_changed(std::uint64_t stamp) noexcept {
    for (Transform* t = this; t; t = t->parent()) t->subtree_changed_ = stamp;
}

// The latest change that affects the world pose: the larger of the own stamp and the parent's.
// With 5 here and 9 on the parent the result is 9. It is cached until the shared change counter
// moves.
std::uint64_t Transform::world_change_stamp() const noexcept {
    if (world_stamp_at_ == s_last_change_) return world_stamp_;
    const Transform* p = parent();
    world_stamp_ = p ? std::max(changed_, p->world_change_stamp()) : changed_;
    world_stamp_at_ = s_last_change_;
    return world_stamp_;
}

Transform::PoseCache& Transform::pose_cache() const {
    if (!pose_) pose_ = std::make_unique<PoseCache>();
    return *pose_;
}

// Composes the parent's world matrix with the local one and stores the result where that is
// allowed. Detached objects store nothing and compute it on each call.
Mat4 Transform::local_to_world() const {
    if (pose_ && pose_valid(pose_->world_at)) return pose_->world;
    const Mat4 local = trs(local_position(), local_rotation_, local_scale_);
    const Transform* p = parent();
    const Mat4 world = p ? p->local_to_world() * local : local;
    // The parent keeps its matrix exactly when nothing above it derives its position.
    const bool keep = !derived_position_ && owner().engine_ && (!p || (p->pose_ && p->pose_->world_at != 0));
    if (keep) {
        PoseCache& cache = pose_cache();
        cache.world = world;
        // One is added so that a stored stamp differs from 0, which marks a matrix that is not
        // stored, even while the counter itself is 0.
        cache.world_at = s_last_change_ + 1;
    } else if (pose_) {
        // Clears a matrix stored earlier, so that neither the children nor world_to_local() take
        // it for a current one.
        pose_->world_at = 0;
    }
    return world;
}

Mat4 Transform::world_to_local() const {
    const Mat4 world = local_to_world();
    // local_to_world() has just refreshed or cleared the stamp, so a value other than 0 means that
    // the stored matrix is current.
    if (pose_ && pose_->world_at != 0) {
        // The inverse is computed on first demand and carries the stamp of the matrix it came
        // from; a newer matrix makes the stamps differ.
        if (pose_->inverse_at != pose_->world_at) {
            pose_->inverse = glm::inverse(world);
            pose_->inverse_at = pose_->world_at;
        }
        return pose_->inverse;
    }
    return glm::inverse(world);
}

// Needs the parent's matrix only, since the own rotation and scale do not move the own origin.
Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? plat::transform_point(p->local_to_world(), local_position()) : local_position();
}

void Transform::set_position(const Vec3& world) {
    const Transform* p = parent();
    set_local_position(p ? plat::transform_point(p->world_to_local(), world) : world);
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    if (!p) return local_rotation_;
    if (pose_ && pose_valid(pose_->rotation_at)) return pose_->rotation;
    const Quat world = glm::normalize(p->rotation() * local_rotation_);
    // Unlike the matrix, this is stored without regard to derived positions, because a rotation is
    // composed of rotations alone.
    if (owner().engine_) {
        PoseCache& cache = pose_cache();
        cache.rotation = world;
        cache.rotation_at = s_last_change_ + 1;
    }
    return world;
}

void Transform::set_rotation(const Quat& world) {
    const Transform* p = parent();
    // The inverse of rotation(): the conjugate cancels the parent's part. Normalizing removes the
    // rounding error of the product.
    local_rotation_ = glm::normalize(p ? glm::conjugate(p->rotation()) * world : world);
    touch();
}

Vec3 Transform::euler_angles() const { return to_euler(rotation()); }
void Transform::set_euler_angles(const Vec3& degrees) { set_rotation(quat_from_euler(degrees)); }

void Transform::set_position_and_rotation(const Vec3& p, const Quat& q) {
    set_position(p);
    set_rotation(q);
}

// Reads the scale off the diagonal once the world rotation is taken out. Without rotations, a
// scale of 3 under a parent of 2 gives 6; any shear is ignored, so the value is then approximate.
Vec3 Transform::lossy_scale() const {
    const Transform* p = parent();
    if (!p) return local_scale_;
    const glm::mat3 rest = unrotated(rotation(), local_to_world());
    return Vec3(rest[0][0], rest[1][1], rest[2][2]);
}

Vec3 Transform::forward() const { return rotation() * kForward; }
Vec3 Transform::right() const { return rotation() * kRight; }
Vec3 Transform::up() const { return rotation() * kUp; }

Vec3 Transform::transform_point(const Vec3& p) const { return plat::transform_point(local_to_world(), p); }
Vec3 Transform::inverse_transform_point(const Vec3& p) const { return plat::transform_point(world_to_local(), p); }
// Directions are only rotated: unlike points they ignore position and scale, so their length is
// kept.
Vec3 Transform::transform_direction(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::inverse_transform_direction(const Vec3& d) const { return glm::conjugate(rotation()) * d; }

}  // namespace plat
