#pragma once

#include <cstdint>
#include <vector>

#include "platform/camrig/camera_state.hpp"
#include "platform/engine/component.hpp"

namespace plat {

class CamrigModule;
class ICameraExtension;
class ICameraStage;

// A candidate view for the brains. It is live exactly while it is active and enabled in the
// scene; the brain picks among the live ones by priority. Its pipeline starts from the
// object's own pose and lens, then runs the body stage, the extensions, the noise stage and
// the extensions again (see camera_stage.hpp).
class VirtualCamera final : public Component {
public:
    VirtualCamera() = default;
    ~VirtualCamera() override;

    std::int32_t priority = 10;
    LensSettings lens;

    bool is_live() const noexcept { return module_ != nullptr; }
    // Counts up with every activation in its engine; later activations win priority ties.
    std::uint64_t activation() const noexcept { return activation_; }

    // Runs the pipeline for this frame and keeps the result.
    const CameraState& evaluate(float dt);
    const CameraState& state() const noexcept { return state_; }
    // Tells the camera's stages and extensions, enabled or not, that the target moved by delta
    // at once.
    void on_target_warped(const Transform& target, const Vec3& delta);

    static void reflect(TypeBuilder<VirtualCamera>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    friend class CamrigModule;
    CamrigModule* module_ = nullptr;
    std::uint64_t activation_ = 0;
    CameraState state_;
    // The object's components with their two roles. The casts are kept while the object's
    // components stamp is the one they were made at; the pipeline runs every frame.
    struct Part {
        Component* component = nullptr;
        ICameraStage* stage = nullptr;
        ICameraExtension* extension = nullptr;
    };
    void refresh_parts();
    std::vector<Component*> scratch_;
    std::uint64_t parts_stamp_ = 0;  // owner's components stamp when parts_ was made
    std::vector<Part> parts_;
};

}  // namespace plat
