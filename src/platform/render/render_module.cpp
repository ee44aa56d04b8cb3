/*
 * Collects the scene's enabled cameras, lights and renderers and turns them into render callbacks
 * and snapshot entries. Components enter and leave through add and remove; the lists hold plain
 * pointers, so a component must leave before it is destroyed. The render phase calls the event for
 * each camera by depth and then empties the draw queue. fill_snapshot comes later and reads the
 * live lists afresh, so changes made by handlers show in the same frame's snapshot.
 */
#include "platform/render/render_module.hpp"

#include <algorithm>
#include <exception>

#include "platform/base/console.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/frame_snapshot.hpp"
#include "platform/engine/instance_order.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace plat {

RenderModule& RenderModule::of(Engine& engine) {
    if (RenderModule* m = engine.module<RenderModule>()) return *m;
    return engine.add_module(std::make_unique<RenderModule>());
}

RenderModule::~RenderModule() = default;

void RenderModule::add(Camera& camera) { insert_in_instance_order(cameras_, camera); }
void RenderModule::remove(Camera& camera) { erase_from(cameras_, camera); }
void RenderModule::add(Light& light) { insert_in_instance_order(lights_, light); }
void RenderModule::remove(Light& light) { erase_from(lights_, light); }
void RenderModule::add(Renderer& renderer) { insert_in_instance_order(renderers_, renderer); }
void RenderModule::remove(Renderer& renderer) { erase_from(renderers_, renderer); }

Camera* RenderModule::main_camera() const noexcept {
    // The list is in creation order, so the earliest created main camera wins, whatever its depth.
    for (Camera* c : cameras_)
        if (c->is_main()) return c;
    return nullptr;
}

namespace {
// Stable and in place, without the buffer std::stable_sort takes: the render phase sorts its
// few cameras every frame into a list it keeps.
void sort_by_depth(std::vector<Camera*>& cameras) {
    for (std::size_t i = 1; i < cameras.size(); ++i) {
        Camera* c = cameras[i];
        std::size_t at = i;
        // Shifts deeper cameras one place up until c fits. The strict comparison keeps equal
        // depths in creation order: depths 1, 0, 1 become 0, 1, 1 with the first 1 still ahead of
        // the last.
        for (; at > 0 && c->depth() < cameras[at - 1]->depth(); --at) cameras[at] = cameras[at - 1];
        cameras[at] = c;
    }
}
}  // namespace

std::vector<Camera*> RenderModule::cameras_by_depth() const {
    // Sorts a copy, since cameras_ has to stay in creation order for main_camera().
    std::vector<Camera*> by_depth = cameras_;
    sort_by_depth(by_depth);
    return by_depth;
}

void RenderModule::on_phase(Phase phase, Engine&) {
    if (phase != Phase::Render) return;
    // A handler may disable or destroy cameras: each is checked against the live list first.
    rendering_.assign(cameras_.begin(), cameras_.end());
    sort_by_depth(rendering_);
    for (Camera* c : rendering_) {
        // Only the pointer value is compared, so a camera destroyed by an earlier handler is not
        // dereferenced. A camera enabled during the loop is not in rendering_ and gets its first
        // call next frame.
        if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) continue;
        try {
            before_camera_render_.invoke(*c);
        } catch (...) {
            // Catching inside the loop lets the remaining cameras and the clearing below still
            // run.
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    // Drops the pointers so none outlives the phase; the vector keeps its capacity for the next
    // frame.
    rendering_.clear();
    // The snapshot is built after the modules' render phase; queued draws are not part of it.
    draw_queue_.clear();
}

void RenderModule::fill_snapshot(FrameSnapshot& snapshot, Engine& /*engine*/) {
    const Camera* main = main_camera();
    for (const Camera* c : cameras_by_depth()) {
        SnapshotCamera s;
        s.name = c->owner().name();
        s.view = c->world_to_camera_matrix();
        s.projection = c->projection_matrix();
        s.viewport = c->viewport();
        s.depth = c->depth();
        s.layer_mask = c->culling_mask();
        // Compared by identity, so at most one entry is marked, and none when there is no main
        // camera.
        s.main = c == main;
        snapshot.cameras.push_back(std::move(s));
    }
    for (const Light* l : lights_) {
        SnapshotLight s;
        s.position = l->transform().position();
        s.direction = l->forward();
        s.color = l->color;
        s.intensity = l->intensity;
        snapshot.lights.push_back(s);
    }
    for (Renderer* r : renderers_) {
        const Mesh* mesh = nullptr;
        // Only these two renderer types carry a mesh. Others, such as the particle system
        // renderer, leave it null and are skipped below, as is a mesh renderer with no mesh set.
        if (const auto* m = dynamic_cast<const MeshRenderer*>(r)) mesh = m->mesh.get();
        else if (const auto* sk = dynamic_cast<const SkinnedMeshRenderer*>(r)) mesh = sk->shared_mesh.get();
        if (!mesh) continue;
        SnapshotRenderable s;
        s.name = r->owner().name();
        s.layer = r->owner().layer();
        s.world = r->transform().local_to_world();
        s.mesh = mesh->primitive;
        s.bounds_center = mesh->center;
        s.bounds_size = mesh->size;
        // Reads the shared list because materials() could create copies for each renderer just by
        // taking a snapshot.
        const auto& materials = r->shared_materials();
        // With no materials, or a null first one, the colour keeps the snapshot entry's default.
        if (!materials.empty() && materials.front()) s.color = materials.front()->color;
        snapshot.renderables.push_back(std::move(s));
    }
}

}  // namespace plat
