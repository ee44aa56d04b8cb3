/*
 * Collects the meshes asked for during a frame in two lists, one for cameras and one for the
 * overlay. Each entry shares ownership of its mesh, which therefore lives at least until clear().
 */
#include "platform/render/draw_queue.hpp"

#include <utility>

#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace plat {

void DrawQueue::draw_mesh(std::shared_ptr<const Mesh> mesh, const Mat4& matrix,
                          std::shared_ptr<const Material> material, int layer, Camera& camera, int sub_mesh) {
    mesh_draws_.push_back(
        MeshDraw{std::move(mesh), sub_mesh, matrix, std::move(material), layer, Handle<Camera>(camera)});
}

void DrawQueue::draw_overlay_mesh(std::shared_ptr<const Mesh> mesh) {
    // The matrix and colour are copied now, so a later change affects only meshes queued after it.
    overlay_draws_.push_back(OverlayDraw{std::move(mesh), overlay_matrix_, overlay_color_});
}

void DrawQueue::clear() noexcept {
    mesh_draws_.clear();
    overlay_draws_.clear();
}

}  // namespace plat
