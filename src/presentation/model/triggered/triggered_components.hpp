#pragma once

#include <string>

#include "level/model/conversion/mono_provider.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class Animator;
class ParticleSystem;
}  // namespace plat

namespace zarn::tubeway2 {

// The animator trigger a level object sets in the frame it fires.
struct TriggeredAnimatorComponent {
    plat::Handle<plat::Animator> Animator;
    std::string Trigger;

    static void reflect(plat::TypeBuilder<TriggeredAnimatorComponent>& t);
};

// The particle system a level object starts in the frame it fires.
struct TriggeredParticleComponent {
    plat::Handle<plat::ParticleSystem> ParticleSystem;

    static void reflect(plat::TypeBuilder<TriggeredParticleComponent>& t);
};

class TriggeredAnimatorComponentProvider final : public MonoProvider<TriggeredAnimatorComponent> {};
class TriggeredParticleComponentProvider final : public MonoProvider<TriggeredParticleComponent> {};

}  // namespace zarn::tubeway2
