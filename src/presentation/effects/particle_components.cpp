/*
 * Two components that set up a particle system on their own object: one hands the object's height
 * to the renderer's material, the other ties the simulation space to an attach point found in the
 * hierarchy. Both do their work at start, and the height is also written on later enables.
 */
#include "presentation/effects/particle_components.hpp"

#include <string>

#include "core/log/logs.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/particle_system_renderer.hpp"
#include "presentation/model/animation/attach_points_component.hpp"

namespace zarn::tubeway2 {

void WriteParticleSystemRendererMaterialHeight::start() {
    _started = true;
    Write();
}

void WriteParticleSystemRendererMaterialHeight::on_enable() {
    // The first enable comes before start, which writes.
    if (_started) Write();
}

// Takes the height at the moment of the call, so movement while enabled does not reach the
// material until the next enable. A missing renderer or material is passed over silently.
void WriteParticleSystemRendererMaterialHeight::Write() {
    auto* renderer = get_component<plat::ParticleSystemRenderer>();
    if (!renderer) return;
    if (const std::shared_ptr<plat::Material> material = renderer->material())
        material->set_float(HeightProperty, transform().position().y);
}

void WriteParticleSystemRendererMaterialHeight::reflect(plat::TypeBuilder<WriteParticleSystemRendererMaterialHeight>&) {
}

void ParticleAttachCustomSpace::start() {
    auto* particles = get_component<plat::ParticleSystem>();
    // A missing particle system and a simulation space other than Custom end in the same warning.
    if (!particles || particles->simulation_space != plat::ParticleSimulationSpace::Custom) {
        common::Logs::Default().Warning(
            "The ParticleAttachCustomSpace could not attach as the simulation space is not custom for " +
            owner().name());
        return;
    }
    // The search starts at the root of the hierarchy because the attach points can sit above or
    // beside this object, so the effect must already be under its character when start runs.
    const AttachPointsComponent* points =
        transform().root().owner().get_component_in_children<AttachPointsComponent>(true);
    if (points) particles->custom_simulation_space = points->GetAttachPoint(_attachTag);
}

void ParticleAttachCustomSpace::reflect(plat::TypeBuilder<ParticleAttachCustomSpace>& t) {
    t.field("_attachTag", &ParticleAttachCustomSpace::_attachTag);
}

}  // namespace zarn::tubeway2
