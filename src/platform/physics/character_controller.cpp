/*
 * Moves an upright capsule through the world without letting it sink into obstacles. move gathers
 * the colliders within reach once, then cuts the displacement into sub-steps; for each, resolve
 * pushes the capsule out, takes the blocked part off the remaining motion and records contacts,
 * after which the transform is written and report calls the receivers. The arrays candidates_,
 * pushed_ and nearest_ run in parallel by index, and contacts_ grows over the whole move.
 */
#include "platform/physics/character_controller.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/checks.hpp"
#include "platform/physics/geometry.hpp"
#include "platform/physics/physics_world.hpp"

namespace plat {

namespace {

constexpr float kSlop = 1e-5f;   // overlap this shallow is resting, not penetrating
constexpr float kTouch = 1e-4f;  // this far off a surface still rests on it
constexpr int kIterations = 4;   // push-out rounds per sub-step

// Marks a move as running for as long as the guard lives, so the flag is cleared on an exception
// too. A nested move from a callback finds it set and throws.
struct MoveGuard {
    explicit MoveGuard(bool& flag) : flag(flag) { flag = true; }
    ~MoveGuard() { flag = false; }
    bool& flag;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings

void CharacterController::set_radius(float radius) {
    physics_checks::positive(radius, "radius");
    if (radius == radius_) return;
    radius_ = radius;
    shape_changed();
}

void CharacterController::set_height(float height) {
    physics_checks::non_negative(height, "height");
    if (height == height_) return;
    height_ = height;
    shape_changed();
}

void CharacterController::set_center(const Vec3& center) {
    physics_checks::finite(center, "center");
    if (center == center_) return;
    center_ = center;
    shape_changed();
}

void CharacterController::set_slope_limit(float degrees) {
    physics_checks::non_negative(degrees, "degrees");
    if (degrees > 180.0f) throw ArgumentOutOfRangeException("degrees", "A slope limit is at most 180 degrees.");
    // Slope limit, step offset and skin width are read during a move and are not part of the
    // collider's world shape, so their setters signal no shape change.
    slope_limit_ = degrees;
}

void CharacterController::set_step_offset(float offset) {
    physics_checks::non_negative(offset, "offset");
    step_offset_ = offset;
}

void CharacterController::set_skin_width(float width) {
    physics_checks::non_negative(width, "width");
    skin_width_ = width;
}

void CharacterController::set_min_move_distance(float distance) {
    physics_checks::non_negative(distance, "distance");
    min_move_distance_ = distance;
}

void CharacterController::reflect(TypeBuilder<CharacterController>& t) {
    t.field("center", &CharacterController::center_)
        .field("radius", &CharacterController::radius_)
        .field("height", &CharacterController::height_)
        .field("slopeLimit", &CharacterController::slope_limit_)
        .field("stepOffset", &CharacterController::step_offset_)
        .field("skinWidth", &CharacterController::skin_width_)
        .field("minMoveDistance", &CharacterController::min_move_distance_);
}

// ---------------------------------------------------------------------------------------------
// Shape

float CharacterController::used_radius() const noexcept {
    // Authored data bypasses the setters; a degenerate radius still gives finite sub-steps.
    return std::isfinite(radius_) ? std::max(radius_, 1e-3f) : 1e-3f;
}

// Gives the segment between the cap centres. It uses position and centre without rotation or
// scale, so the capsule stays upright. Height 2 and radius 0.5 reach 0.5 above and below the
// centre; a height under twice the radius makes a and b equal, a sphere.
void CharacterController::core_at(const Vec3& position, Vec3& a, Vec3& b) const {
    const float r = used_radius();
    const float h = std::isfinite(height_) ? std::max(height_, 0.0f) : 0.0f;
    const Vec3 half(0.0f, std::max(0.0f, h * 0.5f - r), 0.0f);
    const Vec3 c = position + center_;
    a = c - half;
    b = c + half;
}

WorldShape CharacterController::compute_world_shape() const {
    Vec3 a, b;
    core_at(transform().position(), a, b);
    return WorldShape::capsule(a, b, used_radius());
}

void CharacterController::on_disable() {
    Collider::on_disable();
    // move returns these flags again for a displacement below the minimum, so without the reset a
    // re-enabled controller could report contacts from before it was disabled.
    flags_ = CollisionFlags::None;
}

// ---------------------------------------------------------------------------------------------
// Moving

CollisionFlags CharacterController::move(const Vec3& displacement) {
    physics_checks::finite(displacement, "displacement");
    if (moving_)
        throw InvalidOperationException(
            "CharacterController::move was called from a contact callback of its own move ('" + owner().name() + "').");
    PhysicsWorld* w = world();
    if (!w || !is_active_and_enabled()) {
        ConsoleSink::instance().write(
            LogSeverity::Warning, "Physics",
            "CharacterController.move called on a controller that is not active and enabled ('" + owner().name() +
                "').");
        return CollisionFlags::None;
    }
    const float length = glm::length(displacement);
    // A displacement below the minimum is dropped, not saved up, and the last result stands. The
    // comparison is strict, so with a minimum of 0 a zero displacement still runs one sub-step and
    // resolves overlaps.
    if (length < min_move_distance_) return flags_;
    MoveGuard guard(moving_);

    const float r = used_radius();
    const float skin = std::max(skin_width_, 0.0f);
    Vec3 position = transform().position();

    // Everything the capsule can reach during the move, pushes and steps included.
    Vec3 a0, b0, a1, b1;
    core_at(position, a0, b0);
    core_at(position + displacement, a1, b1);
    // The segment's box lacks the capsule's thickness, so the margin adds radius and skin, then
    // the height of a step and a little slack.
    const Vec3 margin(r + skin + std::max(step_offset_, 0.0f) + 0.05f);
    const Bounds area = Bounds::from_min_max(glm::min(glm::min(a0, b0), glm::min(a1, b1)) - margin,
                                             glm::max(glm::max(a0, b0), glm::max(a1, b1)) + margin);
    w->sync();
    w->gather_obstacles(area, layer(), this, candidates_);
    pushed_.assign(candidates_.size(), 0);
    nearest_.resize(candidates_.size());
    contacts_.clear();

    ControllerHit templ;
    templ.controller = this;
    templ.move_direction = length > 0.0f ? displacement / length : Vec3(0.0f);
    templ.move_length = length;

    // No sub-step starts out longer than half the radius, which keeps the capsule from jumping
    // over thin obstacles. Radius 0.5 and length 1.2 give 4.8, hence 5 steps of 0.24.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (0.5f * r))));
    CollisionFlags flags = CollisionFlags::None;
    Vec3 remaining = displacement;
    for (int s = 0; s < steps; ++s) {
        // Divides what is left by the steps left, so motion that resolve has taken away is gone
        // from all later steps, and the last step uses up the rest.
        const Vec3 step = remaining / static_cast<float>(steps - s);
        position += step;
        remaining -= step;
        const std::size_t first_new = contacts_.size();
        resolve(position, step, remaining, flags, templ);
        // Read before the position is written, so the stamp handed to the world predates this
        // change.
        const std::uint64_t before = Transform::last_change_stamp();
        transform().set_position(position);
        w->controller_moved(before);
        // Runs after the transform is written, so receivers see the new position. The loop goes on
        // from its own local position, and a callback that moves the transform is overwritten by
        // the next sub-step.
        report(first_new);
    }
    flags_ = flags;
    return flags;
}

void CharacterController::resolve(Vec3& position, const Vec3& step, Vec3& remaining, CollisionFlags& flags,
                                  const ControllerHit& templ) {
    const float r_eff = used_radius() + std::max(skin_width_, 0.0f);
    // Limits are compared as cosines against the normal's upward part: at 45 degrees a surface is
    // walkable from y = 0.707 up.
    const float cos_slope = std::cos(std::clamp(slope_limit_, 0.0f, 180.0f) * kDeg2Rad);
    const float h = std::isfinite(height_) ? std::max(height_, 0.0f) : 0.0f;
    // Offset from the object's position to the lowest point, skin included. Centre 0, height 2,
    // radius 0.5 and skin 0.1 give -1.1; the larger of half height and radius covers the sphere
    // case.
    const float foot_below_position = center_.y - std::max(h * 0.5f, used_radius()) - std::max(skin_width_, 0.0f);
    const float step_offset = std::max(step_offset_, 0.0f);

    // How a contact pushes the capsule out: straight up onto an obstacle whose top is within
    // the step offset above the foot (also the ground it sinks into, and the seam where two
    // level boxes meet, which must not push it back); along a walkable normal; sideways off a
    // wall; along the normal for the rest.
    const auto push = [&](const geometry::SegmentContact& c, const Collider& other, const Vec3& at, Vec3& dir,
                          float& amount) {
        const float foot = at.y + foot_below_position;
        const float top = other.cached_shape().bounds.max().y;
        // The test on the normal keeps ceilings out. With the foot at 0 and an offset of 0.3, a
        // top at 0.2 lifts the capsule by 0.2, while one at 0.4 falls through to the cases below.
        if (top > foot && top < foot + step_offset && c.normal.y > -cos_slope) {
            dir = Vec3(0.0f, 1.0f, 0.0f);
            amount = top - foot;
        } else if (c.normal.y >= cos_slope) {
            dir = c.normal;
            amount = r_eff - c.distance;
        } else if (c.normal.y > 0.0f && glm::length(Vec3(c.normal.x, 0.0f, c.normal.z)) > 1e-6f) {
            // Too steep to walk on: dropping the upward part of the normal keeps the push from
            // carrying the capsule up the slope.
            dir = glm::normalize(Vec3(c.normal.x, 0.0f, c.normal.z));
            const Vec3 d = c.on_segment - c.on_surface;
            const float dn = glm::dot(d, dir);
            // Finds how far to go along dir until the contact point is r_eff away, the larger root
            // of a quadratic. For r_eff 0.5 and d = (0.1, 0.3, 0) with dir along x, dn is 0.1 and
            // disc 0.16, so the amount is 0.3 and d becomes (0.4, 0.3, 0), of length 0.5.
            const float disc = dn * dn - glm::dot(d, d) + r_eff * r_eff;
            amount = c.distance >= 0.0f && disc >= 0.0f
                         ? -dn + std::sqrt(disc)
                         : (r_eff - c.distance) / std::max(glm::dot(c.normal, dir), 0.1f);
        } else {
            dir = c.normal;
            amount = r_eff - c.distance;
        }
    };

    std::fill(pushed_.begin(), pushed_.end(), 0);
    Vec3 a, b;
    core_at(position, a, b);
    bool settled = false;
    for (int round = 0; round < kIterations && !settled; ++round) {
        settled = true;
        // Each push takes effect before the next candidate is measured, so one push can undo
        // another. Further rounds settle such corners, up to kIterations.
        for (std::size_t i = 0; i < candidates_.size(); ++i) {
            nearest_[i] = geometry::closest_to_segment(candidates_[i]->cached_shape(), a, b);
            const geometry::SegmentContact& c = nearest_[i];
            if (c.distance >= r_eff - kSlop) continue;
            Vec3 dir;
            float amount;
            push(c, *candidates_[i], position, dir, amount);
            // Written as a negated comparison so that NaN is skipped as well.
            if (!(amount > 0.0f) || !std::isfinite(amount)) continue;
            position += dir * amount;
            core_at(position, a, b);
            pushed_[i] = 1;
            settled = false;
        }
    }
    // A round without a push measured every contact at the final position already.
    if (!settled)
        for (std::size_t i = 0; i < candidates_.size(); ++i)
            nearest_[i] = geometry::closest_to_segment(candidates_[i]->cached_shape(), a, b);

    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const geometry::SegmentContact& c = nearest_[i];
        if (c.distance > r_eff + kTouch) continue;
        // Being near is not enough: the capsule must have been pushed or be heading into the
        // surface. Sliding exactly along a wall gives a dot product of 0 and counts as no contact.
        if (!pushed_[i] && !(glm::dot(step, c.normal) < 0.0f)) continue;

        if (c.normal.y >= cos_slope) flags = flags | CollisionFlags::Below;
        else if (c.normal.y <= -cos_slope) flags = flags | CollisionFlags::Above;
        else flags = flags | CollisionFlags::Sides;

        Vec3 dir;
        float amount;
        // Called again for the direction at the final position; the amount is not used here.
        push(c, *candidates_[i], position, dir, amount);
        const float into = glm::dot(remaining, dir);
        // Removes only the part of the motion that goes against the push, which makes the capsule
        // slide: remaining (1, -1, 0) on a floor pushing up becomes (1, 0, 0).
        if (into < 0.0f) remaining -= dir * into;

        Collider* other = candidates_[i];
        const bool known = std::any_of(contacts_.begin(), contacts_.end(),
                                       [&](const ControllerHit& k) { return k.collider == other; });
        // A collider is reported once per move, at its first contact. Flags and remaining motion
        // are updated before this test, so later contacts still count there.
        if (known) continue;
        ControllerHit hit = templ;
        hit.collider = other;
        hit.object = &other->owner();
        hit.point = c.on_surface;
        hit.normal = c.normal;
        contacts_.push_back(hit);
    }
}

void CharacterController::refresh_receivers() {
    // The cached list holds while the component count is unchanged and every handle is alive. The
    // handles catch a receiver that was removed while another component was added, which leaves
    // the count equal.
    const bool current = owner().component_count() == receivers_for_count_ &&
                         std::all_of(receiver_handles_.begin(), receiver_handles_.end(),
                                     [](const Handle<Component>& h) { return static_cast<bool>(h); });
    if (current) return;
    receivers_.clear();
    receiver_handles_.clear();
    for (IControllerHitReceiver* r : owner().get_components<IControllerHitReceiver>()) {
        auto* component = dynamic_cast<Component*>(r);
        if (!component) continue;
        receivers_.push_back(r);
        receiver_handles_.emplace_back(component);
    }
    receivers_for_count_ = owner().component_count();
}

void CharacterController::report(std::size_t first_new) {
    if (first_new >= contacts_.size()) return;
    refresh_receivers();
    for (std::size_t i = first_new; i < contacts_.size(); ++i) {
        const ControllerHit hit = contacts_[i];
        for (std::size_t k = 0; k < receivers_.size(); ++k) {
            // Tested before each call, because an earlier callback may have destroyed this
            // receiver.
            if (!receiver_handles_[k]) continue;
            try {
                receivers_[k]->on_controller_hit(hit);
            } catch (...) {
                // An exception from one receiver is logged and the others still get the hit. The
                // exception of a nested move ends here too, unless the receiver catches it.
                ConsoleSink::instance().write_exception(std::current_exception());
            }
        }
    }
}

}  // namespace plat
