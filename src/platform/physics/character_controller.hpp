#pragma once

#include <vector>

#include "platform/engine/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision_flags.hpp"
#include "platform/physics/controller_hit.hpp"
#include "platform/physics/geometry.hpp"

namespace plat {

class IControllerHitReceiver;

// A kinematic capsule that moves by collide-and-slide. The capsule stands upright at the
// object's position plus center, unturned and unscaled; height is its whole length, caps
// included. For queries it is a non-trigger capsule collider of that size.
//
// move(displacement) goes in sub-steps of at most half the radius. After each sub-step the
// capsule, grown by the skin width, is pushed out of every non-trigger collider whose layer
// collides with the object's layer (triggers never block and give no contact). A contact is
// walkable when its normal's y is at least cos(slope limit); an edge or corner lower than the
// step offset above the foot (the grown capsule's bottom) is climbed; anything else is a wall,
// which pushes the capsule sideways only. The rest of the move slides along what it touched.
//
// Contacts are reported during the move, at most once per collider per move, to every
// IControllerHitReceiver component of the object: after the sub-step in which they happen (the
// transform then holds that sub-step's position), in collider creation order within it. A
// collider counts as touched when the sub-step pushed the capsule out of it, or when the
// capsule rests on it and the sub-step moved into it, so a face the capsule is pressed against
// is reported again by every move. The point lies on the collider's surface.
class CharacterController final : public Collider {
public:
    CharacterController() : Collider(false) {}

    // Moves the object. Non-finite components throw ArgumentOutOfRangeException; calling it
    // from one of its own contact callbacks throws InvalidOperationException. On a controller
    // that is not active and enabled in a scene it warns and does nothing. A move shorter than
    // min_move_distance does nothing and keeps the last flags.
    CollisionFlags move(const Vec3& displacement);
    // Below was set during the last move.
    bool is_grounded() const noexcept { return has(flags_, CollisionFlags::Below); }
    CollisionFlags collision_flags() const noexcept { return flags_; }

    // Setters: finite values, radius > 0, the others >= 0 (slope limit in degrees, 0..180),
    // else ArgumentOutOfRangeException.
    float radius() const noexcept { return radius_; }
    void set_radius(float radius);
    float height() const noexcept { return height_; }
    void set_height(float height);
    const Vec3& center() const noexcept { return center_; }
    void set_center(const Vec3& center);
    float slope_limit() const noexcept { return slope_limit_; }
    void set_slope_limit(float degrees);
    float step_offset() const noexcept { return step_offset_; }
    void set_step_offset(float offset);
    float skin_width() const noexcept { return skin_width_; }
    void set_skin_width(float width);
    float min_move_distance() const noexcept { return min_move_distance_; }
    void set_min_move_distance(float distance);

    static void reflect(TypeBuilder<CharacterController>& t);

protected:
    WorldShape compute_world_shape() const override;
    void on_disable() override;

private:
    float used_radius() const noexcept;
    // The capsule's core segment at a position of the object.
    void core_at(const Vec3& position, Vec3& a, Vec3& b) const;
    // One sub-step's push-out at position, then its contacts: new ones appended to contacts_.
    void resolve(Vec3& position, const Vec3& step, Vec3& remaining, CollisionFlags& flags, const ControllerHit& templ);
    void report(std::size_t first_new);
    void refresh_receivers();

    Vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slope_limit_ = 45.0f;
    float step_offset_ = 0.3f;
    float skin_width_ = 0.08f;
    float min_move_distance_ = 0.001f;
    CollisionFlags flags_ = CollisionFlags::None;
    bool moving_ = false;

    // Reused by every move.
    std::vector<Collider*> candidates_;
    std::vector<unsigned char> pushed_;
    std::vector<geometry::SegmentContact> nearest_;  // per candidate, at the sub-step's position
    std::vector<ControllerHit> contacts_;            // of this move
    std::vector<IControllerHitReceiver*> receivers_;
    std::vector<Handle<Component>> receiver_handles_;
    std::size_t receivers_for_count_ = static_cast<std::size_t>(-1);
};

}  // namespace plat
