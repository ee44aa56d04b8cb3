#include "presentation/register_types.hpp"

#include "platform/anim/state_behaviour.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/animation/disable_layer_behaviour.hpp"
#include "presentation/animation/disable_state_machine_behaviour.hpp"
#include "presentation/animation/just_disable_this.hpp"
#include "presentation/animation/play_animation_clip.hpp"
#include "presentation/animation/random_fixed_state_machine_behaviour.hpp"
#include "presentation/animation/random_state_machine_behaviour.hpp"
#include "presentation/animation/smooth_layer_weight_setter.hpp"
#include "presentation/effects/particle_components.hpp"
#include "presentation/effects/vfx_event_behaviours.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"
#include "presentation/model/themes/global_shader_config_trigger.hpp"
#include "presentation/model/themes/theme_config_trigger.hpp"
#include "presentation/shaders/set_shader_float_preview.hpp"

namespace zarn::tubeway2::presentation {

void register_types(plat::TypeRegistry& registry) {
    registry.component<SmoothLayerWeightSetter>("SmoothLayerWeightSetter");
    registry.component<JustDisableThis>("JustDisableThis");
    registry.component<PlayAnimationClip>("PlayAnimationClip").content_rule = &PlayAnimationClip::CheckContent;
    registry.polymorphic<plat::StateBehaviour, RandomStateMachineBehaviour>("RandomStateMachineBehaviour");
    registry.polymorphic<plat::StateBehaviour, RandomFixedStateMachineBehaviour>("RandomFixedStateMachineBehaviour");
    registry.polymorphic<plat::StateBehaviour, DisableLayerBehaviour>("DisableLayerBehaviour");
    registry.polymorphic<plat::StateBehaviour, DisableStateMachineBehaviour>("DisableStateMachineBehaviour");
    // The theme triggers' events have their Push here, beside the theme system.
    registry.record<ThemeConfigChangingEvent>("ThemeConfigChangingEvent");
    registry.component<ThemeConfigTrigger>("ThemeConfigTrigger");
    registry.record<GlobalShaderConfigOverrideEvent>("GlobalShaderConfigOverrideEvent");
    registry.component<GlobalShaderConfigTrigger>("GlobalShaderConfigTrigger");
    registry.component<SetShaderFloatPreview>("SetShaderFloatPreview");
    // Its Emit needs the shared record, which is defined above the presentation model.
    registry.component<AudioEmitterMono>("AudioEmitterMono");
    registry.enumeration<VfxTransitionType>("VfxTransitionType");
    registry.enumeration<VfxEventType>("VfxEventType");
    registry.polymorphic<plat::StateBehaviour, TriggerVfxEventBehaviour>("TriggerVfxEventBehaviour");
    registry.polymorphic<plat::StateBehaviour, CheckBoolVfxEventBehaviour>("CheckBoolVfxEventBehaviour");
    registry.component<WriteParticleSystemRendererMaterialHeight>("WriteParticleSystemRendererMaterialHeight");
    registry.component<ParticleAttachCustomSpace>("ParticleAttachCustomSpace");
}

}  // namespace zarn::tubeway2::presentation
