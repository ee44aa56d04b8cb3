#pragma once

#include "platform/physics/collider.hpp"

namespace plat {

// A sphere in the object's local space, scaled by the object's largest axis scale.
class SphereCollider final : public Collider {
public:
    const Vec3& center() const noexcept { return center_; }
    void set_center(const Vec3& center);
    float radius() const noexcept { return radius_; }
    void set_radius(float radius);  // finite and >= 0, else ArgumentOutOfRangeException

    static void reflect(TypeBuilder<SphereCollider>& t);

protected:
    WorldShape compute_world_shape() const override;

private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace plat
