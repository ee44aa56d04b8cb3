#pragma once

#include <vector>

#include "platform/engine/event.hpp"
#include "platform/engine/module.hpp"
#include "platform/render/draw_queue.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/shader_globals.hpp"

namespace plat {

class Camera;
class Light;
class Renderer;

// The cameras, lights and renderers active in the scene, and what of them each frame's snapshot
// shows: the cameras in depth order (then creation order), the main one marked, the lights, and
// the mesh and skinned mesh renderers with their object's name, layer, world matrix, mesh
// primitive and bounds and first material's colour. It also holds what shaders read besides materials (the global
// values and the scene's sky material) and the frame's queued draws, cleared in the render
// phase.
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
    // Active and enabled lights in creation order.
    const std::vector<Light*>& lights() const noexcept { return lights_; }
    // The engine's main camera: the first active and enabled camera marked main, in creation
    // order; null when there is none.
    Camera* main_camera() const noexcept;

    ShaderGlobals& shader_globals() noexcept { return shader_globals_; }
    RenderSettings& render_settings() noexcept { return render_settings_; }
    DrawQueue& draw_queue() noexcept { return draw_queue_; }

    // Runs in the render phase once per active and enabled camera, in depth order (then
    // creation order), before that camera renders; headless it runs all the same. A handler
    // that throws is reported on the console and the next camera still gets its call.
    EngineEvent<Camera&>& before_camera_render() noexcept { return before_camera_render_; }

    void on_phase(Phase phase, Engine& engine) override;
    void fill_snapshot(FrameSnapshot& snapshot, Engine& engine) override;

private:
    friend class Camera;
    friend class Light;
    friend class Renderer;
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Light& light);
    void remove(Light& light);
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    std::vector<Camera*> cameras_by_depth() const;

    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Renderer*> renderers_;
    ShaderGlobals shader_globals_;
    RenderSettings render_settings_;
    DrawQueue draw_queue_;
    EngineEvent<Camera&> before_camera_render_;
    std::vector<Camera*> rendering_;  // scratch: the cameras as the render phase began
};

}  // namespace plat
