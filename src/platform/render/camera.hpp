#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/base/rect.hpp"
#include "platform/engine/component.hpp"

namespace plat {

class RenderModule;

// A perspective camera looking along its object's forward axis (+z, left-handed; the object's
// scale is ignored). Screen points are in pixels from the bottom left of the engine's screen,
// with z the depth in world units in front of the camera; viewport points are the same in
// 0..1 of the camera's viewport. The projections are exact inverses of each other for any
// depth other than 0 (where the screen point is not finite).
class Camera final : public Component {
public:
    Camera() = default;
    ~Camera() override;

    // Vertical, in degrees: finite and in (0, 180), else ArgumentOutOfRangeException naming the
    // camera's object.
    float field_of_view() const noexcept { return field_of_view_; }
    void set_field_of_view(float degrees);
    // Why a camera cannot take the field of view ("a field of view is between 0 and 180 degrees,
    // not 0"); empty when it can.
    static std::string field_of_view_problem(float degrees);
    // The content check's rule: the authored field of view is one the camera takes.
    static void check_content(const Object& instance, std::vector<std::string>& problems,
                              std::vector<std::string>& warnings);
    // Millimetres over the sensor's height: the field of view seen another way, so setting one
    // changes the other. Finite and > 0, else ArgumentOutOfRangeException.
    float focal_length() const;
    void set_focal_length(float millimetres);
    // The physical sensor the focal length refers to, in millimetres (36 x 24 unless set).
    Vec2 sensor_size() const noexcept { return sensor_size_; }
    void set_sensor_size(const Vec2& millimetres);  // positive, else ArgumentOutOfRangeException
    float near_clip_plane() const noexcept { return near_; }
    void set_near_clip_plane(float distance);
    float far_clip_plane() const noexcept { return far_; }
    void set_far_clip_plane(float distance);
    float depth() const noexcept { return depth_; }
    void set_depth(float depth) noexcept { depth_ = depth; }
    std::uint32_t culling_mask() const noexcept { return culling_mask_; }
    void set_culling_mask(std::uint32_t mask) noexcept { culling_mask_ = mask; }
    // Marked as the engine's main camera ("main": true in content); see RenderModule::main_camera.
    bool is_main() const noexcept { return main_; }
    void set_main(bool main) noexcept { main_ = main; }
    // Normalised to the screen; the default is the whole screen.
    const Rect& viewport() const noexcept { return viewport_; }
    void set_viewport(const Rect& viewport);  // positive width and height, else ArgumentOutOfRangeException

    // Width over height of the pixel rectangle, unless set.
    float aspect() const;
    void set_aspect(float aspect);  // finite and > 0, else ArgumentOutOfRangeException
    void reset_aspect() noexcept { aspect_ = 0.0f; }

    // The viewport in pixels of the engine's screen. InvalidOperationException for a camera
    // outside a scene.
    Rect pixel_rect() const;

    Vec3 world_to_viewport_point(const Vec3& world) const;
    Vec3 viewport_to_world_point(const Vec3& viewport) const;
    Vec3 world_to_screen_point(const Vec3& world) const;
    Vec3 screen_to_world_point(const Vec3& screen) const;

    // World to camera space (position and rotation only).
    Mat4 world_to_camera_matrix() const;
    // Left-handed perspective onto -1..1 in x and y, 0..1 in depth between the clip planes.
    Mat4 projection_matrix() const;
    // What culling uses: projection x world-to-camera, unless an override is set; rendering keeps
    // the normal projection either way.
    Mat4 culling_matrix() const;
    void set_culling_matrix(const Mat4& matrix);
    void reset_culling_matrix() noexcept { culling_override_.reset(); }
    bool has_culling_matrix_override() const noexcept { return culling_override_.has_value(); }

    static void reflect(TypeBuilder<Camera>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    float tan_half_fov() const;

    float field_of_view_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    std::uint32_t culling_mask_ = 0xFFFFFFFFu;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    float aspect_ = 0.0f;  // 0: from the pixel rectangle
    Vec2 sensor_size_{36.0f, 24.0f};
    std::optional<Mat4> culling_override_;
    bool main_ = false;
    RenderModule* module_ = nullptr;
};

}  // namespace plat
