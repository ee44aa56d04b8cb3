#pragma once

#include <array>

#include "platform/base/math_types.hpp"

namespace plat {

class Transform;

// A transform's world matrix split into an orthonormal frame and the scale along its axes
// (a sheared matrix, from rotated non-uniformly scaled parents, is squared up).
struct TransformFrame {
    Mat4 matrix{1.0f};
    std::array<Vec3, 3> axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 scale{1.0f};  // lengths of the matrix's axes, never negative

    static TransformFrame of(const Transform& transform);
    Vec3 point(const Vec3& local) const;
};

}  // namespace plat
