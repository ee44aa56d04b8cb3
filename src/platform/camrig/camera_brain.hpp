#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/curve.hpp"
#include "platform/camrig/camera_state.hpp"
#include "platform/engine/component.hpp"

namespace plat {

class Camera;
class CamrigModule;
class VirtualCamera;

// How the view moves from one camera to the next: over time seconds (0 or less cuts), the
// weight of the new camera following curve over 0..1 of that time.
struct CameraBlendDefinition {
    float time = 2.0f;
    AnimationCurve curve = AnimationCurve::ease_in_out(0.0f, 0.0f, 1.0f, 1.0f);

    static void reflect(TypeBuilder<CameraBlendDefinition>& t);
};

// An authored blend for one pair of cameras, named by their objects.
struct CameraPairBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;

    static void reflect(TypeBuilder<CameraPairBlend>& t);
};

// Two cameras and the weight of the second; a is null when nothing blends.
struct CameraBlend {
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
    float weight = 0.0f;
};

// Drives its output camera (the one it names, else the camera on its object) from the virtual
// cameras, in the engine's camera phase. Its own choice is the live virtual camera of the
// highest priority, a tie going to the most recently activated. A change of choice blends
// from the previous camera with the pair's authored blend, else the default one; with no
// previous camera it cuts. An override held by a timeline wins over the choice: it blends from
// its camera a to its camera b at its weight, an empty side standing for the brain's own
// choice; an override without cameras leaves the choice alone. The last override set wins.
class CameraBrain final : public Component {
public:
    CameraBrain() = default;
    ~CameraBrain() override;

    Handle<Camera> output_camera_ref;
    CameraBlendDefinition default_blend;
    std::vector<CameraPairBlend> custom_blends;

    Camera* output_camera() const;
    // What the last camera phase showed.
    VirtualCamera* active_virtual_camera() const;
    bool is_blending() const;
    // Valid while blending; the incoming camera is b.
    CameraBlend active_blend() const;

    // Creates an override for an id of 0 or less (or one not held), else replaces that one;
    // returns its id. weight_b is clamped to 0..1.
    int set_override(int id, VirtualCamera* a, VirtualCamera* b, float weight_b, float dt);
    void release_override(int id);
    std::size_t override_count() const noexcept { return overrides_.size(); }

    // One camera phase: choose, blend, run the pipelines, write the output camera.
    void update_brain(float dt);

    static void reflect(TypeBuilder<CameraBrain>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    friend class CamrigModule;
    void detach_module() noexcept { module_ = nullptr; }

    struct OwnBlend {
        Handle<VirtualCamera> from;
        float elapsed = 0.0f;
        CameraBlendDefinition definition;
    };
    struct Override {
        int id = 0;
        Handle<VirtualCamera> a;
        Handle<VirtualCamera> b;
        float weight = 0.0f;
    };
    // What a camera phase shows: a alone, b alone (weight 1), or the blend of both.
    struct Frame {
        Handle<VirtualCamera> a;
        Handle<VirtualCamera> b;
        float weight = 0.0f;
        bool blending = false;
    };

    const CameraBlendDefinition& blend_between(const VirtualCamera& from, const VirtualCamera& to) const;
    void choose(float dt);
    Frame frame_to_show() const;

    Handle<VirtualCamera> live_;
    std::optional<OwnBlend> blend_;
    std::vector<Override> overrides_;
    int next_override_id_ = 1;
    Frame shown_;
    CamrigModule* module_ = nullptr;
};

}  // namespace plat
