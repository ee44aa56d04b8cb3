/*
 * Keeps colliders sorted by instance id beside a parallel array of bounds, and answers ray, box
 * and overlap queries by one linear pass: bounds where the reach is finite, then trigger and layer
 * filters, then the exact geometry test. Changes are not applied at once: shape edits go on a
 * dirty list, transform moves show up as a newer change stamp, and sync() applies both before a
 * query or trigger step reads the caches. The trigger step compares a controller's present
 * overlaps with the set recorded the step before to choose between enter, stay and exit.
 */
#include "platform/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/checks.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/geometry.hpp"
#include "platform/physics/trigger_receiver.hpp"

namespace plat {

namespace {

void check_layer(int layer, const char* param) {
    if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException(param, "A layer is an index from 0 to 31.");
}

// The range test comes first because shifting a 32-bit mask by 32 or more, or by a negative count,
// is undefined. A layer outside 0..31 therefore matches no mask, not even kAllLayers. With
// kDefaultRaycastLayers, layer 2 gives false and layer 3 gives true.
bool in_mask(LayerMask mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

bool id_less(const Collider* a, InstanceId id) { return a->instance_id() < id; }
constexpr auto entry_less = [](const auto& e, InstanceId id) { return e.id < id; };

// The axes must stay in right, up, forward order, since half_extents x, y and z are measured along
// them. Normalizing first keeps the rotated axes at unit length when the caller's quaternion has
// drifted.
WorldShape oriented_box(const Vec3& center, const Vec3& half_extents, const Quat& orientation) {
    const Quat q = glm::normalize(orientation);
    return WorldShape::box(center, {rotate(q, kRight), rotate(q, kUp), rotate(q, kForward)}, half_extents);
}

// Calls fn on the receivers found on the owner of `at`, passing `other` as the collider it met.
// The try block sits inside the loop so that a receiver that throws is logged and the ones after
// it still get the event.
template <class Fn>
void notify_receivers(Collider& at, Collider& other, Fn&& fn) {
    for (ITriggerReceiver* r : at.owner().get_components<ITriggerReceiver>()) {
        try {
            fn(*r, other);
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (PhysicsWorld* world = engine.module<PhysicsWorld>()) return *world;
    return engine.add_module(std::make_unique<PhysicsWorld>());
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders can outlive the world, so their back pointers are cleared here.
    for (Entry& e : entries_) e.collider->world_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Membership and the shape cache

void PhysicsWorld::add(Collider& collider) {
    if (collider.world_ == this) return;
    collider.world_ = this;
    Entry entry;
    entry.collider = &collider;
    entry.id = collider.instance_id();
    // The insert keeps entries_ sorted by id, which the binary searches in find() and remove()
    // rely on and which gives queries their creation order.
    const auto at = entries_.insert(std::lower_bound(entries_.begin(), entries_.end(), entry.id, entry_less), entry);
    // The same index must be opened in bounds_, or later entries would be paired with another
    // collider's bounds. The empty Bounds is a placeholder until the next sync, which
    // shape_changed() below arranges.
    bounds_.insert(bounds_.begin() + (at - entries_.begin()), Bounds());
    if (auto* controller = dynamic_cast<CharacterController*>(&collider)) {
        controllers_.insert(std::lower_bound(controllers_.begin(), controllers_.end(), entry.id, id_less), controller);
        // Colliders already cached may move with this controller from now on.
        synced_stamp_ = 0;
    } else {
        at->under_controller = moves_with_controller(collider);
    }
    shape_changed(collider);
}

// Walks from the collider's own transform up to the root, so a collider on the controller's object
// or anywhere below it counts, and so does the controller itself.
bool PhysicsWorld::moves_with_controller(const Collider& collider) const {
    if (controllers_.empty()) return false;
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const CharacterController* c : controllers_)
            if (&c->transform() == t) return true;
    return false;
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.world_ != this) return;
    collider.world_ = nullptr;
    const InstanceId id = collider.instance_id();
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id, entry_less);
    // lower_bound gives the first id not less than the one sought, which may belong to another
    // collider, so the pointer is compared before anything is erased.
    if (it != entries_.end() && it->collider == &collider) {
        bounds_.erase(bounds_.begin() + (it - entries_.begin()));
        entries_.erase(it);
    }
    // dirty_ holds raw pointers that sync() dereferences, so a collider that leaves must not stay
    // listed.
    if (collider.dirty_listed_) {
        collider.dirty_listed_ = false;
        dirty_.erase(std::find(dirty_.begin(), dirty_.end(), &collider));
    }
    const auto c = std::lower_bound(controllers_.begin(), controllers_.end(), id, id_less);
    if (c != controllers_.end() && *c == &collider) {
        controllers_.erase(c);
        // Dropping the record also forgets which triggers the controller was in: if it is added
        // again while still inside one, it gets an enter rather than a stay.
        trigger_contacts_.erase(std::remove_if(trigger_contacts_.begin(), trigger_contacts_.end(),
                                               [&](const TriggerContacts& t) { return t.controller == &collider; }),
                                trigger_contacts_.end());
        // A zero stamp forces a full pass in the next sync, which works out under_controller again
        // for the entries that hung below this controller.
        synced_stamp_ = 0;
    }
}

// The flag keeps a collider on the list once however many of its properties change between two
// syncs; sync() clears it.
void PhysicsWorld::shape_changed(Collider& collider) {
    if (collider.dirty_listed_) return;
    collider.dirty_listed_ = true;
    dirty_.push_back(&collider);
}

std::size_t PhysicsWorld::find(const Collider& collider) const {
    const InstanceId id = collider.instance_id();
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id, entry_less);
    return it != entries_.end() && it->collider == &collider ? static_cast<std::size_t>(it - entries_.begin())
                                                             : entries_.size();
}

void PhysicsWorld::refresh(std::size_t index) {
    const Collider& c = *entries_[index].collider;
    // The shape is recomputed only if it was marked invalid or the transform changed after it was
    // last computed. The bounds are copied in either case, because the slot may still hold the
    // placeholder from add().
    if (!c.shape_valid_ || c.transform().world_change_stamp() > c.shape_stamp_) c.refresh_shape();
    bounds_[index] = c.shape_.bounds;
}

void PhysicsWorld::sync() {
    // Change stamps are compared first, so repeated queries with no movement in between skip the
    // pass over the entries.
    const std::uint64_t now = Transform::last_change_stamp();
    if (now != synced_stamp_) {
        if (now == controller_stamp_ && synced_stamp_ != 0) {
            // Only controllers moved since the last sync: refresh what moves with them.
            for (std::size_t i = 0; i < entries_.size(); ++i)
                if (entries_[i].under_controller) refresh(i);
        } else {
            const bool forced = synced_stamp_ == 0;  // membership of controllers changed
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                Entry& e = entries_[i];
                const Transform* root = e.root.try_get();
                // An entry with no live root handle, such as one just added, always falls through
                // to a refresh. Otherwise an unchanged stamp on the root vouches for the whole
                // parent chain.
                if (!forced && root && root->subtree_change_stamp() <= synced_stamp_) continue;
                refresh(i);
                e.under_controller = moves_with_controller(*e.collider);
                Transform& top = e.collider->transform().root();
                // Re-parenting can put the collider under a different top transform, and later
                // syncs must watch the stamp of that one.
                if (root != &top) e.root = top;
            }
        }
        synced_stamp_ = now;
        controller_stamp_ = 0;
    }
    // Handled apart from the stamps, since a new radius or center moves no transform. Clearing
    // shape_valid_ makes refresh() recompute even though the transform stamp is old.
    if (!dirty_.empty()) {
        for (Collider* c : dirty_) {
            c->dirty_listed_ = false;
            if (const std::size_t i = find(*c); i < entries_.size()) {
                c->shape_valid_ = false;
                refresh(i);
            }
        }
        dirty_.clear();
    }
}

// Extends the quick path of sync() only while controller moves follow each other without a gap.
// Synced at 10, a move from 10 to 11 sets controller_stamp_ to 11, and one from 11 to 12 sets it
// to 12. If something else then moves to 13 and a controller to 14, before is 13 and matches
// neither stamp, so controller_stamp_ stays 12 and the next sync makes a full pass.
void PhysicsWorld::controller_moved(std::uint64_t before) {
    if (before == synced_stamp_ || before == controller_stamp_) controller_stamp_ = Transform::last_change_stamp();
}

// ---------------------------------------------------------------------------------------------
// Layers and filters

void PhysicsWorld::ignore_layer_collision(int a, int b, bool ignore) {
    check_layer(a, "a");
    check_layer(b, "b");
    // Both layers are checked before either row is written, so a bad argument leaves the matrix as
    // it was. Ignoring 3 and 8 sets bit 8 of row 3 and bit 3 of row 8, which lets layers_ignored()
    // read just one row.
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (ignore) {
        ignored_[ua] |= 1u << b;
        ignored_[ub] |= 1u << a;
    } else {
        ignored_[ua] &= ~(1u << b);
        ignored_[ub] &= ~(1u << a);
    }
}

bool PhysicsWorld::layer_collision_ignored(int a, int b) const {
    check_layer(a, "a");
    check_layer(b, "b");
    return layers_ignored(a, b);
}

bool PhysicsWorld::layers_ignored(int a, int b) const noexcept {
    return a >= 0 && a < 32 && b >= 0 && b < 32 && ((ignored_[static_cast<std::size_t>(a)] >> b) & 1u);
}

bool PhysicsWorld::sees_triggers(QueryTriggers triggers) const noexcept {
    return triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseGlobal && queries_hit_triggers_);
}

// Does not sync: it reads the bounds as the last sync() left them. The result is a candidate list
// by bounds only, so the exact shapes may still be apart.
void PhysicsWorld::gather_obstacles(const Bounds& area, int layer, const Collider* self, std::vector<Collider*>& out) {
    out.clear();
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
        if (!bounds_[i].intersects(area)) continue;
        Collider* c = entries_[i].collider;
        if (c == self || c->is_trigger() || layers_ignored(layer, c->layer())) continue;
        out.push_back(c);
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                                                LayerMask mask, QueryTriggers triggers) {
    physics_checks::finite(origin, "origin");
    physics_checks::finite(direction, "direction");
    const float len = glm::length(direction);
    if (len <= 0.0f || std::isnan(max_distance) || max_distance < 0.0f) return std::nullopt;
    // With a unit direction, max_distance and the reported distances are lengths in world units,
    // whatever length the caller passed.
    const Vec3 dir = direction / len;
    sync();
    Bounds reach;
    // An infinite reach gets no bounds test: multiplying a zero direction component by infinity
    // gives NaN, which would spoil the box.
    const bool bounded = std::isfinite(max_distance);
    if (bounded)
        reach = Bounds::from_min_max(glm::min(origin, origin + dir * max_distance),
                                     glm::max(origin, origin + dir * max_distance));
    const bool with_triggers = sees_triggers(triggers);
    std::optional<RaycastHit> best;
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
        if (bounded && !bounds_[i].intersects(reach)) continue;
        Collider& c = *entries_[i].collider;
        if ((!with_triggers && c.is_trigger()) || !in_mask(mask, c.layer())) continue;
        float t = 0.0f;
        Vec3 n(0.0f);
        // The best distance so far becomes the limit for later tests, so farther colliders can be
        // rejected early. The >= below leaves a tie with the earlier entry.
        if (!geometry::ray_hits(c.cached_shape(), origin, dir, best ? best->distance : max_distance, t, n)) continue;
        if (best && t >= best->distance) continue;
        best = RaycastHit{origin + dir * t, n, t, &c};
    }
    return best;
}

int PhysicsWorld::box_cast(const Vec3& center, const Vec3& half_extents, const Vec3& direction,
                           std::span<RaycastHit> results, const Quat& orientation, float max_distance, LayerMask mask,
                           QueryTriggers triggers) {
    physics_checks::finite(center, "center");
    physics_checks::finite(half_extents, "half_extents");
    physics_checks::finite(direction, "direction");
    const float len = glm::length(direction);
    // An empty results span must return here, because the loop writes a hit before it compares the
    // count with the size.
    if (results.empty() || len <= 0.0f || std::isnan(max_distance) || max_distance < 0.0f) return 0;
    const Vec3 dir = direction / len;
    const WorldShape box = oriented_box(center, half_extents, orientation);
    sync();
    Bounds reach = box.bounds;
    const bool bounded = std::isfinite(max_distance);
    if (bounded) {
        Bounds end = box.bounds;
        end.center += dir * max_distance;
        // The box around the start and end bounds covers the whole sweep. It is loose for a
        // diagonal cast, which costs extra exact tests but loses no hit.
        reach.encapsulate(end);
    }
    const bool with_triggers = sees_triggers(triggers);
    int n = 0;
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
        if (bounded && !bounds_[i].intersects(reach)) continue;
        Collider& c = *entries_[i].collider;
        if ((!with_triggers && c.is_trigger()) || !in_mask(mask, c.layer())) continue;
        RaycastHit hit;
        if (!geometry::box_sweep_hits(box, dir, max_distance, c.cached_shape(), hit.distance, hit.normal, hit.point))
            continue;
        hit.collider = &c;
        results[static_cast<std::size_t>(n++)] = hit;
        // Stops at the first full array, so hits are kept in creation order and a nearer collider
        // later in the list can be left out.
        if (static_cast<std::size_t>(n) == results.size()) break;
    }
    return n;
}

int PhysicsWorld::overlap_shape(const WorldShape& shape, std::span<Collider*> results, LayerMask mask,
                                QueryTriggers triggers) {
    if (results.empty()) return 0;
    sync();
    const bool with_triggers = sees_triggers(triggers);
    int n = 0;
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
        if (!bounds_[i].intersects(shape.bounds)) continue;
        Collider& c = *entries_[i].collider;
        if ((!with_triggers && c.is_trigger()) || !in_mask(mask, c.layer())) continue;
        if (!geometry::overlaps(shape, c.cached_shape())) continue;
        results[static_cast<std::size_t>(n++)] = &c;
        if (static_cast<std::size_t>(n) == results.size()) break;
    }
    return n;
}

int PhysicsWorld::overlap_capsule(const Vec3& point0, const Vec3& point1, float radius, std::span<Collider*> results,
                                  LayerMask mask, QueryTriggers triggers) {
    physics_checks::finite(point0, "point0");
    physics_checks::finite(point1, "point1");
    physics_checks::non_negative(radius, "radius");
    return overlap_shape(WorldShape::capsule(point0, point1, radius), results, mask, triggers);
}

int PhysicsWorld::overlap_box(const Vec3& center, const Vec3& half_extents, std::span<Collider*> results,
                              const Quat& orientation, LayerMask mask, QueryTriggers triggers) {
    physics_checks::finite(center, "center");
    physics_checks::finite(half_extents, "half_extents");
    return overlap_shape(oriented_box(center, half_extents, orientation), results, mask, triggers);
}

// ---------------------------------------------------------------------------------------------
// Trigger events

void PhysicsWorld::on_phase(Phase phase, Engine& /*engine*/) {
    if (phase == Phase::FixedStep) step_triggers();
}

void PhysicsWorld::step_triggers() {
    // A callback that leads back into this method returns here at once; a nested run would
    // overwrite the scratch lists being walked.
    if (controllers_.empty() || stepping_triggers_) return;
    stepping_triggers_ = true;
    // The destructor clears the flag on any way out, including an exception; otherwise trigger
    // events would stop for good.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{stepping_triggers_};
    sync();
    // Callbacks may enable or disable controllers: walk a copy of the list by handles.
    scratch_controllers_.clear();
    for (CharacterController* c : controllers_) scratch_controllers_.emplace_back(c);

    for (const Handle<CharacterController>& handle : scratch_controllers_) {
        CharacterController* controller = handle.try_get();
        // An earlier callback in this step may have destroyed this controller or taken it out of
        // the world.
        if (!controller || controller->world_ != this) continue;
        const WorldShape& body = controller->cached_shape();
        const int layer = controller->layer();
        scratch_inside_.clear();
        for (std::size_t i = 0; i < bounds_.size(); ++i) {
            if (!bounds_[i].intersects(body.bounds)) continue;
            Collider& c = *entries_[i].collider;
            if (!c.is_trigger() || layers_ignored(layer, c.layer())) continue;
            if (geometry::overlaps(body, c.cached_shape())) scratch_inside_.emplace_back(&c);
        }

        auto record = std::find_if(trigger_contacts_.begin(), trigger_contacts_.end(),
                                   [&](const TriggerContacts& t) { return t.controller == controller; });
        if (record == trigger_contacts_.end()) {
            trigger_contacts_.push_back(TriggerContacts{controller, {}});
            record = trigger_contacts_.end() - 1;
        }
        // The record keeps the new set; callbacks may change the records, so the events walk
        // copies of both sets.
        std::swap(record->inside, scratch_inside_);
        // After the swap scratch_inside_ holds the previous step's set. With A and B before and B
        // and C now, B gets stay, C gets enter, and then the second loop gives A its exit.
        scratch_now_ = record->inside;
        const std::vector<Handle<Collider>>& now = scratch_now_;

        for (const Handle<Collider>& h : now) {
            Collider* trigger = h.try_get();
            if (!trigger) continue;
            const bool stayed = std::find(scratch_inside_.begin(), scratch_inside_.end(), h) != scratch_inside_.end();
            if (stayed) {
                notify_receivers(*trigger, *controller, [](ITriggerReceiver& r, Collider& o) { r.on_trigger_stay(o); });
                notify_receivers(*controller, *trigger, [](ITriggerReceiver& r, Collider& o) { r.on_trigger_stay(o); });
            } else {
                notify_receivers(*trigger, *controller,
                                 [](ITriggerReceiver& r, Collider& o) { r.on_trigger_enter(o); });
                notify_receivers(*controller, *trigger,
                                 [](ITriggerReceiver& r, Collider& o) { r.on_trigger_enter(o); });
            }
        }
        for (const Handle<Collider>& h : scratch_inside_) {
            Collider* trigger = h.try_get();
            if (!trigger || trigger->world_ != this) continue;
            if (std::find(now.begin(), now.end(), h) != now.end()) continue;
            notify_receivers(*trigger, *controller, [](ITriggerReceiver& r, Collider& o) { r.on_trigger_exit(o); });
            notify_receivers(*controller, *trigger, [](ITriggerReceiver& r, Collider& o) { r.on_trigger_exit(o); });
        }
    }
}

}  // namespace plat
