/*
 * Turns a transform's world matrix into unit axes at right angles and the lengths of the matrix's
 * columns. The full matrix is kept too, so point() still applies any shear that the axes leave
 * out.
 */
#include "platform/physics/transform_frame.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/base/math.hpp"
#include "platform/engine/transform.hpp"

namespace plat {

TransformFrame TransformFrame::of(const Transform& transform) {
    TransformFrame f;
    f.matrix = transform.local_to_world();
    Vec3 column[3];
    for (int i = 0; i < 3; ++i) {
        column[i] = Vec3(f.matrix[i]);
        f.scale[i] = glm::length(column[i]);
    }
    // Gram-Schmidt; a degenerate axis falls back to the unit axis, so the frame stays a frame.
    const Vec3 unit[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 x = f.scale[0] > 1e-12f ? column[0] / f.scale[0] : unit[0];
    Vec3 y = column[1] - x * glm::dot(column[1], x);
    if (glm::length(y) > 1e-12f) {
        y = glm::normalize(y);
    } else {
        // The helper must not be nearly parallel to x, or the projection would leave almost
        // nothing to normalise: x = (0, 1, 0) takes (1, 0, 0).
        const Vec3 u = std::abs(x.y) < 0.9f ? unit[1] : unit[0];
        y = glm::normalize(u - x * glm::dot(u, x));
    }
    Vec3 z = glm::cross(x, y);
    // A mirrored matrix keeps its side: scale (1, 1, -1) gives z = (0, 0, -1).
    if (glm::dot(z, column[2]) < 0.0f) z = -z;
    f.axes = {x, y, z};
    return f;
}

Vec3 TransformFrame::point(const Vec3& local) const { return transform_point(matrix, local); }

}  // namespace plat
