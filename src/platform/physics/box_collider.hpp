#pragma once

#include "platform/physics/collider.hpp"

namespace plat {

// A box in the object's local space: its centre and size, turned and scaled with the object.
class BoxCollider final : public Collider {
public:
    const Vec3& center() const noexcept { return center_; }
    void set_center(const Vec3& center);
    // Negative components count as their size; non-finite ones throw ArgumentOutOfRangeException.
    const Vec3& size() const noexcept { return size_; }
    void set_size(const Vec3& size);

    static void reflect(TypeBuilder<BoxCollider>& t);

protected:
    WorldShape compute_world_shape() const override;

private:
    Vec3 center_{0.0f};
    Vec3 size_{1.0f};
};

}  // namespace plat
