#pragma once

#include <memory>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/object.hpp"

namespace plat {

class Camera;
class Material;
class Mesh;

// A mesh drawn for one camera's next render, without an object in the scene.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    int sub_mesh = 0;
    Mat4 matrix{1.0f};
    std::shared_ptr<const Material> material;
    int layer = 0;
    Handle<Camera> camera;
};

// A mesh drawn over the authoring view, with the overlay matrix and colour of its call.
struct OverlayDraw {
    std::shared_ptr<const Mesh> mesh;
    Mat4 matrix{1.0f};
    Color color;
};

// The draws asked for during a frame, and the overlay's current matrix and colour (the
// identity and white until set). Headless nothing draws them: they are kept for whoever looks
// until the frame's render phase clears them.
class DrawQueue {
public:
    void draw_mesh(std::shared_ptr<const Mesh> mesh, const Mat4& matrix, std::shared_ptr<const Material> material,
                   int layer, Camera& camera, int sub_mesh);
    const std::vector<MeshDraw>& mesh_draws() const noexcept { return mesh_draws_; }

    const Mat4& overlay_matrix() const noexcept { return overlay_matrix_; }
    void set_overlay_matrix(const Mat4& matrix) noexcept { overlay_matrix_ = matrix; }
    const Color& overlay_color() const noexcept { return overlay_color_; }
    void set_overlay_color(const Color& color) noexcept { overlay_color_ = color; }
    void draw_overlay_mesh(std::shared_ptr<const Mesh> mesh);
    const std::vector<OverlayDraw>& overlay_draws() const noexcept { return overlay_draws_; }

    // The draws go; the overlay's matrix and colour stay.
    void clear() noexcept;

private:
    std::vector<MeshDraw> mesh_draws_;
    std::vector<OverlayDraw> overlay_draws_;
    Mat4 overlay_matrix_{1.0f};
    Color overlay_color_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace plat
