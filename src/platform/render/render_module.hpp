#pragma once

#include <vector>

#include "platform/engine/module.hpp"

namespace plat {

class Camera;
class Renderer;

// The cameras and renderers active in the scene, and what of them each frame's snapshot shows:
// the cameras in depth order (then creation order), and the mesh and skinned mesh renderers
// with their object's name, layer, world matrix, mesh primitive and bounds and first material's
// colour.
class RenderModule final : public EngineModule {
public:
    // The engine's render module, added on first use.
    static RenderModule& of(Engine& engine);

    RenderModule() = default;
    ~RenderModule() override;
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    // Active and enabled cameras in creation order.
    const std::vector<Camera*>& cameras() const noexcept { return cameras_; }
    // The engine's main camera: the first active and enabled camera marked main, in creation
    // order; null when there is none.
    Camera* main_camera() const noexcept;

    void fill_snapshot(FrameSnapshot& snapshot, Engine& engine) override;

private:
    friend class Camera;
    friend class Renderer;
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Renderer& renderer);
    void remove(Renderer& renderer);

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
};

}  // namespace plat
