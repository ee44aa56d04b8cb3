/*
 * Tells the type registry the field names of the two triggered components.
 */
#include "presentation/model/triggered/triggered_components.hpp"

#include "platform/anim/animator.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/particle_system.hpp"

namespace zarn::tubeway2 {

void TriggeredAnimatorComponent::reflect(plat::TypeBuilder<TriggeredAnimatorComponent>& t) {
    // The names are plain strings: a renamed member does not change them, so the two have to be
    // kept in step by hand.
    t.field("Animator", &TriggeredAnimatorComponent::Animator).field("Trigger", &TriggeredAnimatorComponent::Trigger);
}

void TriggeredParticleComponent::reflect(plat::TypeBuilder<TriggeredParticleComponent>& t) {
    t.field("ParticleSystem", &TriggeredParticleComponent::ParticleSystem);
}

}  // namespace zarn::tubeway2
