#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/bounds.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/module.hpp"
#include "platform/engine/object.hpp"
#include "platform/physics/query_options.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace plat {

class CharacterController;
class Collider;
class Transform;
struct WorldShape;

// The physics of one engine: the colliders active in its scene, the queries over them, the
// layer collision matrix and the trigger events of character controllers.
//
// Queries see every collider in the positions set so far (also earlier in the same frame) and
// report in collider creation order, writing into arrays the caller owns; they allocate
// nothing once the world's own lists have grown. The layer collision matrix applies to
// controller contacts and trigger events, never to queries. Main thread only.
class PhysicsWorld final : public EngineModule {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The engine's physics world, added on first use.
    static PhysicsWorld& of(Engine& engine);

    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The nearest hit along the ray (ties: the earlier collider). A zero direction or a negative
    // distance hits nothing; colliders the ray starts inside are not hit.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float max_distance = kInfinity,
                                      LayerMask mask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider a box moved along the direction hits, at most results.size(). Colliders it
    // overlaps at the start are hit at distance 0 with the normal against the direction and a
    // zero point.
    int box_cast(const Vec3& center, const Vec3& half_extents, const Vec3& direction, std::span<RaycastHit> results,
                 const Quat& orientation = quat_identity(), float max_distance = kInfinity,
                 LayerMask mask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The colliders touching a capsule around the segment point0-point1; character controllers
    // count as capsules. At most results.size(); the rest are not reported.
    int overlap_capsule(const Vec3& point0, const Vec3& point1, float radius, std::span<Collider*> results,
                        LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    int overlap_box(const Vec3& center, const Vec3& half_extents, std::span<Collider*> results,
                    const Quat& orientation = quat_identity(), LayerMask mask = kAllLayers,
                    QueryTriggers triggers = QueryTriggers::UseGlobal);

    // Whether queries with QueryTriggers::UseGlobal see triggers; true by default.
    bool queries_hit_triggers() const noexcept { return queries_hit_triggers_; }
    void set_queries_hit_triggers(bool hit) noexcept { queries_hit_triggers_ = hit; }

    // Layers 0..31, else ArgumentOutOfRangeException. Symmetric.
    void ignore_layer_collision(int a, int b, bool ignore = true);
    bool layer_collision_ignored(int a, int b) const;

    // Trigger events of every character controller against the triggers its capsule overlaps:
    // enter, stay, exit, to ITriggerReceiver components on both objects. The engine runs it
    // after each fixed step; a trigger that is disabled or destroyed meanwhile drops out
    // without an exit.
    void step_triggers();

    void on_phase(Phase phase, Engine& engine) override;

    // Colliders taking part now.
    std::size_t collider_count() const noexcept { return entries_.size(); }

private:
    friend class Collider;
    friend class CharacterController;

    struct Entry {
        Collider* collider = nullptr;
        InstanceId id = 0;
        bool under_controller = false;  // moves with a character controller's object
        // The top of the collider's hierarchy at its last refresh: while that tree's subtree
        // stamp is no newer than the last sync, nothing on the collider's parent chain moved or
        // was re-parented, so a sync skips the entry without walking the chain.
        Handle<Transform> root;
    };
    struct TriggerContacts {
        CharacterController* controller = nullptr;
        std::vector<Handle<Collider>> inside;
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    void shape_changed(Collider& collider);
    // Brings the cached shapes up to date with the transforms.
    void sync();
    void refresh(std::size_t index);
    // The index of the collider's entry, or entries_.size() when it has none.
    std::size_t find(const Collider& collider) const;
    bool moves_with_controller(const Collider& collider) const;
    // A controller wrote its own transform; before: the change stamp just before.
    void controller_moved(std::uint64_t before);
    bool sees_triggers(QueryTriggers triggers) const noexcept;
    // Layers outside 0..31 collide with every layer.
    bool layers_ignored(int a, int b) const noexcept;
    // Non-trigger colliders (other than self) whose bounds touch area and whose layer collides
    // with layer.
    void gather_obstacles(const Bounds& area, int layer, const Collider* self, std::vector<Collider*>& out);
    int overlap_shape(const WorldShape& shape, std::span<Collider*> results, LayerMask mask, QueryTriggers triggers);

    std::vector<Entry> entries_;  // by instance id = creation order
    // The cached bounds of entries_[i], kept apart so that a query's pass over every collider
    // reads only the bounds, packed, and touches an entry only where they meet its area.
    std::vector<Bounds> bounds_;
    std::vector<Collider*> dirty_;
    std::vector<CharacterController*> controllers_;  // by instance id
    std::vector<TriggerContacts> trigger_contacts_;
    std::vector<Handle<Collider>> scratch_inside_, scratch_now_;
    std::vector<Handle<CharacterController>> scratch_controllers_;
    bool stepping_triggers_ = false;
    std::array<std::uint32_t, 32> ignored_{};  // bit b of row a: layers a and b do not collide
    std::uint64_t synced_stamp_ = 0;
    // The change stamp after a controller's own move when everything else was in sync: then
    // only what moves with controllers needs refreshing.
    std::uint64_t controller_stamp_ = 0;
    bool queries_hit_triggers_ = true;
};

}  // namespace plat
