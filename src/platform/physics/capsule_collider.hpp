#pragma once

#include "platform/physics/collider.hpp"

namespace plat {

// A capsule in the object's local space along one local axis (0 x, 1 y, 2 z). Its height (the
// whole length, caps included) scales with that axis, its radius with the larger other one.
class CapsuleCollider final : public Collider {
public:
    const Vec3& center() const noexcept { return center_; }
    void set_center(const Vec3& center);
    float radius() const noexcept { return radius_; }
    void set_radius(float radius);  // finite and >= 0, else ArgumentOutOfRangeException
    float height() const noexcept { return height_; }
    void set_height(float height);  // finite and >= 0, else ArgumentOutOfRangeException
    int direction() const noexcept { return direction_; }
    void set_direction(int axis);  // 0, 1 or 2, else ArgumentOutOfRangeException

    static void reflect(TypeBuilder<CapsuleCollider>& t);

protected:
    WorldShape compute_world_shape() const override;

private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace plat
