/*
 * Enters the presentation's types in the registry, each under a fixed name. Scene components,
 * event records, enumerations, assets and classes found through a platform base each have their
 * own registry call. Some entries also get a rule function, set on the type's entry right after it
 * is made. Where the existing notes ask for an order, as with the game tracks, the lines must not
 * be rearranged.
 */
#include "presentation/register_types.hpp"

#include "platform/anim/state_behaviour.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/timeline/marker.hpp"
#include "platform/timeline/timeline_asset.hpp"
#include "platform/timeline/track_asset.hpp"
#include "presentation/animation/disable_layer_behaviour.hpp"
#include "presentation/animation/disable_state_machine_behaviour.hpp"
#include "presentation/animation/just_disable_this.hpp"
#include "presentation/animation/play_animation_clip.hpp"
#include "presentation/animation/random_fixed_state_machine_behaviour.hpp"
#include "presentation/animation/random_state_machine_behaviour.hpp"
#include "presentation/effects/particle_components.hpp"
#include "presentation/effects/vfx_event_behaviours.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"
#include "presentation/model/camera/camera_transition_triggers.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/model/themes/global_shader_config_trigger.hpp"
#include "presentation/model/themes/theme_config_trigger.hpp"
#include "presentation/model/timeline/timeline_trigger.hpp"
#include "presentation/shaders/set_shader_float_preview.hpp"
#include "presentation/timeline/game_state_wrapper.hpp"
#include "presentation/timeline/marker_notification_receiver.hpp"
#include "presentation/timeline/timeline_content_rules.hpp"
#include "presentation/timeline/timeline_load_rules.hpp"
#include "presentation/timeline/timeline_system_event_producer.hpp"
#include "presentation/timeline/tubeway_animation_track.hpp"
#include "presentation/timeline/tubeway_animation_trigger_marker.hpp"
#include "presentation/timeline/tubeway_camera_rig_shot.hpp"
#include "presentation/timeline/tubeway_camera_track.hpp"
#include "presentation/timeline/tubeway_timeline_loop_end_marker.hpp"
#include "presentation/timeline/tubeway_timeline_loop_start_marker.hpp"

namespace zarn::tubeway2::presentation {

// The names are written out by hand and do not follow a renamed class. Anything looked up by the
// old name would miss the type if its string were changed along with the class.
void register_types(plat::TypeRegistry& registry) {
    registry.component<JustDisableThis>("JustDisableThis");
    // The call returns the type's entry, so the rule can be attached in the same statement.
    registry.component<PlayAnimationClip>("PlayAnimationClip").content_rule = &PlayAnimationClip::CheckContent;
    // The first type is the base the class is registered under, the second the class itself;
    // swapped, the base would be registered as a kind of its own subclass.
    registry.polymorphic<plat::StateBehaviour, RandomStateMachineBehaviour>("RandomStateMachineBehaviour");
    registry.polymorphic<plat::StateBehaviour, RandomFixedStateMachineBehaviour>("RandomFixedStateMachineBehaviour");
    registry.polymorphic<plat::StateBehaviour, DisableLayerBehaviour>("DisableLayerBehaviour");
    registry.polymorphic<plat::StateBehaviour, DisableStateMachineBehaviour>("DisableStateMachineBehaviour");
    // The theme triggers' events have their Push here, beside the theme system.
    registry.record<ThemeConfigChangingEvent>("ThemeConfigChangingEvent");
    // This entry, the two event records around it, GlobalShaderConfigTrigger and
    // SetShaderFloatPreview also stand in register_theme_types under the same names; a name
    // changed in one list has to be changed in the other.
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
    // The camera triggers' events have their Push beside the camera manager.
    registry.record<CameraTransitionInEvent>("CameraTransitionInEvent");
    registry.record<CameraTransitionOutEvent>("CameraTransitionOutEvent");
    registry.component<CameraTransitionInTrigger>("CameraTransitionInTrigger");
    registry.component<CameraTransitionOutTrigger>("CameraTransitionOutTrigger");
    // The game's timeline pieces; a game track registers as a record of its platform track
    // first, so that the platform track's fields are found.
    registry.record<TubewayAnimationTrack, plat::AnimationTrack>("TubewayAnimationTrack");
    // The two calls take their types in opposite order: record names the game class first and the
    // platform class whose fields it takes over second, while polymorphic names the base first.
    // The bases differ as well: AnimationTrack for the fields, TrackAsset for the kind.
    registry.polymorphic<plat::TrackAsset, TubewayAnimationTrack>("TubewayAnimationTrack");
    // The camera track follows the same two steps, with ClipTrack as the source of its fields.
    registry.record<TubewayCameraTrack, plat::ClipTrack>("TubewayCameraTrack");
    registry.polymorphic<plat::TrackAsset, TubewayCameraTrack>("TubewayCameraTrack");
    // For the shot both roles fall to one class, PlayableAsset; the record still comes first.
    registry.record<TubewayCameraRigShot, plat::PlayableAsset>("TubewayCameraRigShot");
    registry.polymorphic<plat::PlayableAsset, TubewayCameraRigShot>("TubewayCameraRigShot");
    // The markers have no record step: they are entered under Marker alone.
    registry.polymorphic<plat::Marker, TubewayAnimationTriggerMarker>("TubewayAnimationTriggerMarker");
    registry.polymorphic<plat::Marker, TubewayTimelineLoopStartMarker>("TubewayTimelineLoopStartMarker");
    registry.polymorphic<plat::Marker, TubewayTimelineLoopEndMarker>("TubewayTimelineLoopEndMarker");
    registry.component<MarkerNotificationReceiver>("MarkerNotificationReceiver");
    registry.component<TimelineSystemEventProducer>("TimelineSystemEventProducer");
    registry.asset<GameStateWrapper>("GameStateWrapper");
    // The event that TimelineTrigger provides, entered ahead of the trigger as with the theme and
    // camera events.
    registry.record<TimelineEvent>("TimelineEvent");
    // Held by reference because two rules are set on it: set on a copy, they would not reach the
    // registry's own entry.
    plat::TypeInfo& timeline = registry.asset<plat::TimelineAsset>("TimelineAsset");
    timeline.content_rule = &CheckTimelineLoops;
    // A slot of its own beside content_rule, so the check of the times does not replace the check
    // of the loops.
    timeline.load_rule = &CheckTimelineTimes;
    registry.asset<TimelineConfig>("TimelineConfig").content_rule = &CheckTimelineConfig;
    registry.component<TimelineTrigger>("TimelineTrigger");
}

}  // namespace zarn::tubeway2::presentation
