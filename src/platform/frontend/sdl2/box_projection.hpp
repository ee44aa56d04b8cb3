#pragma once

#include <array>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/frame_snapshot.hpp"

namespace plat::sdl2 {

// One visible face of a world box in window pixels (origin top left), clipped at the camera's
// near plane.
struct ProjectedFace {
    std::array<Vec2, 5> points{};  // a quad cut by the near plane has at most 5 corners
    int count = 0;
    float depth = 0.0f;  // view-space distance of the face's farthest corner, for drawing far to near
    Color color;         // shaded
};

// The faces of the snapshot's boxes (each renderable's bounds through its world matrix) that
// face the camera and the camera's layer mask lets through, far to near by their farthest corner
// (no depth buffer: a small box on a long one shows over it). Faces entirely behind
// the near plane are left out; faces that cross it are cut there, never wrapped.
void project_boxes(const FrameSnapshot& snapshot, const SnapshotCamera& camera, const Vec2& window_size,
                   std::vector<ProjectedFace>& out);

// The camera the world is drawn through: the one marked main, else the last one drawn (the
// cameras come in depth order); null when there is none.
const SnapshotCamera* world_camera(const FrameSnapshot& snapshot) noexcept;

}  // namespace plat::sdl2
