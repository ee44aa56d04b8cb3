/*
 * Gathers method bodies and field registrations of several animation components. Two of them
 * register a method for animation events: one resolves the player and the tarp under it and leaves
 * a trigger request on the tarp, the other forwards to its own engine event. The reflect functions
 * bind names to members, so a renamed member needs its entry here changed as well.
 */
#include "platform/anim/animator.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"
#include "player/model/interactions/player_on_tarp_interaction_component.hpp"
#include "presentation/model/animation/animated_trigger_once_component.hpp"
#include "presentation/model/animation/animation_events_receiver.hpp"
#include "presentation/model/animation/animator_component.hpp"
#include "presentation/model/animation/animator_component_provider.hpp"
#include "presentation/model/animation/bouncy_tarp_animation_event_listener.hpp"
#include "presentation/model/animation/data_tag_animator.hpp"
#include "presentation/model/animation/phased_rotator_component.hpp"
#include "presentation/model/animation/tagged_animator.hpp"

namespace zarn::tubeway2 {

void BouncyTarpAnimationEventListener::BouncyFootstep(plat::Object*) {
    plat::ecs::World* world = nullptr;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    // Fills in both the world and the player; when the player's entity no longer exists, the
    // footstep is dropped.
    if (!Entity.unpack(world, player)) return;
    // Gives null when the player has no tarp interaction, which is tested before Tarp is read.
    const auto* onTarp = world->pool<PlayerOnTarpInteractionComponent>().try_get(player);
    plat::ecs::Entity tarp = plat::ecs::kNoEntity;
    if (!onTarp || !onTarp->Tarp.unpack(*world, tarp)) return;
    plat::ecs::Pool<AnimatedTriggerOnceComponent>& requests = world->pool<AnimatedTriggerOnceComponent>();
    // Hash 0 asks for the tarp's default trigger. The has test keeps a second footstep from adding
    // the component again while a request is still pending.
    if (!requests.has(tarp)) requests.add(tarp) = AnimatedTriggerOnceComponent(0);
}

void BouncyTarpAnimationEventListener::reflect(plat::TypeBuilder<BouncyTarpAnimationEventListener>& t) {
    t.field("Entity", &BouncyTarpAnimationEventListener::Entity, plat::NotAuthored)
        .method("BouncyFootstep", &BouncyTarpAnimationEventListener::BouncyFootstep);
}

void AnimationEventsReceiver::OnAnimation() { OnAnimationReceiver.invoke(); }

void AnimationEventsReceiver::reflect(plat::TypeBuilder<AnimationEventsReceiver>& t) {
    t.method("OnAnimation", &AnimationEventsReceiver::OnAnimation);
}

void DataTagAnimator::reflect(plat::TypeBuilder<DataTagAnimator>& t) {
    t.field("_tag", &DataTagAnimator::_tag).field("_animator", &DataTagAnimator::_animator);
}

void TaggedAnimator::reflect(plat::TypeBuilder<TaggedAnimator>& t) {
    t.field("Tag", &TaggedAnimator::Tag).field("Animator", &TaggedAnimator::Animator);
}

void AnimatorComponent::reflect(plat::TypeBuilder<AnimatorComponent>& t) {
    t.field("Animator", &AnimatorComponent::Animator)
        .field("Provider", &AnimatorComponent::Provider, plat::NotAuthored)
        .field("Curve", &AnimatorComponent::Curve)
        .field("Speed", &AnimatorComponent::Speed);
}

void AnimatorComponentProvider::Convert(plat::ecs::Entity entity, plat::ecs::World& world,
                                        const std::shared_ptr<Pool>& spawnPool) {
    // Set before the base conversion, so that the component it puts on the entity already carries
    // its provider.
    value.Provider = plat::Handle<AnimatorComponentProvider>(this);
    MonoProvider<AnimatorComponent>::Convert(entity, world, spawnPool);
}

void PhasedRotatorComponent::reflect(plat::TypeBuilder<PhasedRotatorComponent>& t) {
    // SpawnZ is registered too: a value of 0 or more set through it is kept, since only a negative
    // one is captured from the root.
    t.field("RotationSpeed", &PhasedRotatorComponent::RotationSpeed)
        .field("Phase", &PhasedRotatorComponent::Phase)
        .field("Root", &PhasedRotatorComponent::Root)
        .field("Rotator", &PhasedRotatorComponent::Rotator)
        .field("SpawnZ", &PhasedRotatorComponent::SpawnZ)
        .field("ScaleZ", &PhasedRotatorComponent::ScaleZ);
}

}  // namespace zarn::tubeway2
