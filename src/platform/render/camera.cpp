/*
 * Converts points between world, viewport and screen space and builds the view, projection and
 * culling matrices of a perspective camera. Both directions of the point conversions rest on
 * tan_half_fov() and aspect(), so a change to one needs the same change in the other. The checked
 * setters validate before they store, so a throw leaves the old value in place. An enabled camera
 * registers with the engine's RenderModule and keeps a pointer to it until it is disabled or
 * destroyed.
 */
#include "platform/render/camera.hpp"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/render_module.hpp"

namespace plat {

namespace {
void check_positive(float v, const char* param) {
    // Infinity would pass the comparison with 0, and NaN compares false with everything, so
    // finiteness is tested separately.
    if (!std::isfinite(v) || v <= 0.0f)
        throw ArgumentOutOfRangeException(param, std::string("'") + param + "' must be a finite number > 0.");
}
}  // namespace

std::string Camera::field_of_view_problem(float degrees) {
    if (std::isfinite(degrees) && degrees > 0.0f && degrees < 180.0f) return {};
    return "a field of view is between 0 and 180 degrees, not " + format("{0}", degrees);
}

void Camera::set_field_of_view(float degrees) {
    if (std::string problem = field_of_view_problem(degrees); !problem.empty())
        throw ArgumentOutOfRangeException(
            "degrees", "The camera " + owner().name() + " cannot take the field of view: " + problem + ".");
    field_of_view_ = degrees;
}

// reflect() binds the field itself and not its setter, so the setter's rule is applied here to the
// stored value.
void Camera::check_content(const Object& instance, std::vector<std::string>& problems, std::vector<std::string>&) {
    const auto* camera = dynamic_cast<const Camera*>(&instance);
    if (!camera) return;
    if (std::string problem = field_of_view_problem(camera->field_of_view_); !problem.empty())
        problems.push_back("its fieldOfView is one no camera takes: " + problem);
}

// Only the field of view is stored, so a new sensor size changes this result and not the view. A
// height of 24 at 60 degrees gives 12 / 0.577 = 20.8 mm.
float Camera::focal_length() const { return sensor_size_.y * 0.5f / tan_half_fov(); }

void Camera::set_focal_length(float millimetres) {
    check_positive(millimetres, "millimetres");
    // The inverse of focal_length(): a sensor height of 24 and a focal length of 12 give 2 *
    // atan(1) = 90 degrees.
    set_field_of_view(2.0f * std::atan(sensor_size_.y * 0.5f / millimetres) * kRad2Deg);
}

void Camera::set_sensor_size(const Vec2& millimetres) {
    check_positive(millimetres.x, "width");
    check_positive(millimetres.y, "height");
    sensor_size_ = millimetres;
}

void Camera::set_near_clip_plane(float distance) {
    check_positive(distance, "distance");
    near_ = distance;
}

void Camera::set_far_clip_plane(float distance) {
    check_positive(distance, "distance");
    far_ = distance;
}

void Camera::set_viewport(const Rect& viewport) {
    check_positive(viewport.width, "width");
    check_positive(viewport.height, "height");
    viewport_ = viewport;
}

void Camera::set_aspect(float aspect) {
    check_positive(aspect, "aspect");
    aspect_ = aspect;
}

// On a 1920 x 1080 screen the viewport (0.5, 0, 0.5, 1) gives (960, 0, 960, 1080).
Rect Camera::pixel_rect() const {
    Engine* e = engine();
    if (!e) throw InvalidOperationException("The camera '" + owner().name() + "' is not in a scene: it has no screen.");
    const auto w = static_cast<float>(e->screen().width());
    const auto h = static_cast<float>(e->screen().height());
    return Rect{viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::aspect() const {
    // A set aspect is returned before pixel_rect() is called, so it also works outside a scene.
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = pixel_rect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::tan_half_fov() const { return std::tan(field_of_view_ * 0.5f * kDeg2Rad); }

Vec3 Camera::world_to_viewport_point(const Vec3& world) const {
    // The conjugate of a unit quaternion is its inverse, so this undoes the position and then the
    // rotation.
    const Vec3 local = rotate(glm::conjugate(transform().rotation()), world - transform().position());
    const float t = tan_half_fov();
    // Dividing by the view's half width at this depth gives -1..1, which the return maps to 0..1.
    // At 90 degrees and aspect 1, local (1, 0, 2) gives 0.5 and then 0.75. Behind the camera z is
    // negative and x and y come out mirrored, so callers must look at z.
    const float x = local.x / (local.z * t * aspect());
    const float y = local.y / (local.z * t);
    return Vec3((x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z);
}

Vec3 Camera::viewport_to_world_point(const Vec3& viewport) const {
    const float t = tan_half_fov();
    const float z = viewport.z;
    // The same steps backwards: viewport x 0.75 at depth 2 becomes 0.5 * 2 = 1.
    const Vec3 local((viewport.x * 2.0f - 1.0f) * z * t * aspect(), (viewport.y * 2.0f - 1.0f) * z * t, z);
    return transform().position() + rotate(transform().rotation(), local);
}

Vec3 Camera::world_to_screen_point(const Vec3& world) const {
    const Vec3 v = world_to_viewport_point(world);
    const Rect r = pixel_rect();
    return Vec3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vec3 Camera::screen_to_world_point(const Vec3& screen) const {
    const Rect r = pixel_rect();
    return viewport_to_world_point(Vec3((screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z));
}

Mat4 Camera::world_to_camera_matrix() const {
    return glm::inverse(trs(transform().position(), transform().rotation(), Vec3(1.0f)));
}

Mat4 Camera::projection_matrix() const {
    return glm::perspectiveLH_ZO(field_of_view_ * kDeg2Rad, aspect(), near_, far_);
}

Mat4 Camera::culling_matrix() const {
    if (culling_override_) return *culling_override_;
    // The right-hand matrix applies first: world to camera, then projection.
    return projection_matrix() * world_to_camera_matrix();
}

void Camera::set_culling_matrix(const Mat4& matrix) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(matrix[c][r]))
                throw ArgumentOutOfRangeException("matrix", "A culling matrix has finite entries only.");
    culling_override_ = matrix;
}

Camera::~Camera() {
    // module_ is set only while the camera is registered, so this covers one destroyed without
    // on_disable.
    if (module_) module_->remove(*this);
}

void Camera::on_enable() {
    if (Engine* e = engine()) {
        module_ = &RenderModule::of(*e);
        module_->add(*this);
    }
}

void Camera::on_disable() {
    if (module_) module_->remove(*this);
    // Cleared so that the destructor does not remove the camera again.
    module_ = nullptr;
}

// The viewport, aspect, sensor size and culling override are not bound here and start from their
// defaults.
void Camera::reflect(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::field_of_view_)
        .field("nearClipPlane", &Camera::near_)
        .field("farClipPlane", &Camera::far_)
        .field("depth", &Camera::depth_)
        .field("cullingMask", &Camera::culling_mask_)
        .field("main", &Camera::main_);
}

}  // namespace plat
