#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/engine/module.hpp"

namespace plat {

class CameraBrain;
class Transform;
class VirtualCamera;

// The live virtual cameras and the active brains; in the camera phase every brain, in creation
// order, updates by the frame's scaled delta.
class CamrigModule final : public EngineModule {
public:
    // The engine's camera rig module, added on first use.
    static CamrigModule& of(Engine& engine);

    CamrigModule() = default;
    ~CamrigModule() override;
    CamrigModule(const CamrigModule&) = delete;
    CamrigModule& operator=(const CamrigModule&) = delete;

    // Live virtual cameras in activation order.
    const std::vector<VirtualCamera*>& live_cameras() const noexcept { return live_; }
    // The live camera of the highest priority, the most recently activated of equals; null when
    // none is live.
    VirtualCamera* best_live_camera() const noexcept;
    // Every live camera's on_target_warped, in activation order.
    void on_target_warped(const Transform& target, const Vec3& delta);

    void on_phase(Phase phase, Engine& engine) override;

private:
    friend class VirtualCamera;
    friend class CameraBrain;
    void add(VirtualCamera& camera);
    void remove(VirtualCamera& camera);
    void add(CameraBrain& brain);
    void remove(CameraBrain& brain);

    std::vector<VirtualCamera*> live_;
    std::vector<CameraBrain*> brains_;
    std::vector<CameraBrain*> running_;  // scratch: the brains as the phase began
    std::uint64_t activations_ = 0;
};

}  // namespace plat
