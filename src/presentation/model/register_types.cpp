/*
 * Enters the presentation model's types into the type registry, each under a text name and as one
 * of four kinds: value type, asset, component or record. One pass through register_types does it
 * all, and some entries also receive a content rule on the object the registration call returns.
 * The value type is the only one with a loader written here, turning JSON into an audio event
 * reference. The fields and methods of a type are named elsewhere, in its reflect function; the
 * one for LightReferenceConfig stands at the end.
 */
#include "presentation/model/register_types.hpp"

#include "level/model/conversion/converted_provider_check.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/sys/json.hpp"
#include "presentation/model/animation/animation_events_receiver.hpp"
#include "presentation/model/animation/animator_component_provider.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/animation/bouncy_tarp_animation_event_listener.hpp"
#include "presentation/model/animation/data_tag_animator.hpp"
#include "presentation/model/animation/phased_rotator_component_provider.hpp"
#include "presentation/model/animation/phased_rotator_object.hpp"
#include "presentation/model/animation/rig_component.hpp"
#include "presentation/model/animation/skinned_model_component.hpp"
#include "presentation/model/animation/smooth_layer_weight_setter.hpp"
#include "presentation/model/animation/tagged_animator.hpp"
#include "presentation/model/audio/audio_event_reference.hpp"
#include "presentation/model/camera/animation_curve_noise_settings.hpp"
#include "presentation/model/camera/camera_component.hpp"
#include "presentation/model/camera/camera_cull_rewrite.hpp"
#include "presentation/model/camera/camera_rig_adjust_extension.hpp"
#include "presentation/model/camera/camera_transition_triggers.hpp"
#include "presentation/model/camera/copy_camera_values.hpp"
#include "presentation/model/camera/skyline_camera_component.hpp"
#include "presentation/model/camera/tubeway_camera_shake.hpp"
#include "presentation/model/camera/tubeway_follow_camera.hpp"
#include "presentation/model/camera/virtual_camera_settings.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/configs/camera_reference_config.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/configs/global_shader_config.hpp"
#include "presentation/model/configs/light_reference_config.hpp"
#include "presentation/model/configs/player_animation_config.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/model/configs/vfx_theme_config.hpp"
#include "presentation/model/events/timeline_event.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/vfx_event_listener.hpp"
#include "presentation/model/fx/vfx_handler.hpp"
#include "presentation/model/theme_config_named_reference.hpp"
#include "presentation/model/triggered/triggered_components.hpp"
#include "presentation/model/triggered/triggered_player_vfx_component.hpp"

namespace zarn::tubeway2::presentation_model {

namespace {

// Written as its GUID's hex text; null or "" is no event.
AudioEventReference LoadAudioEventReference(const plat::sys::JsonValue& value) {
    // Null has to be taken before the string test, which it would fail, making "no event" an
    // error.
    if (value.is_null()) return {};
    // Numbers, booleans, arrays and objects are refused here, so a value of the wrong kind
    // surfaces as a FormatException and never reaches Parse.
    if (!value.is_string()) throw plat::FormatException("an audio event reference must be a GUID text");
    // Only the JSON kind has been checked so far. The text itself, the empty one included, is
    // judged by Parse.
    return AudioEventReference::Parse(value.get<std::string>());
}

}  // namespace

// Each call names its type as a template argument, so a type added here needs its header above,
// directly or through another one. The text names repeat the C++ type names, without namespace or
// enclosing class. The kind is chosen by the call and not by the name: SkylineCameraComponent is a
// record, while SkylineCameraComponentProvider is a component.
void register_types(plat::TypeRegistry& registry) {
    // The codec is given the loader alone; its second slot stays empty.
    registry.value_type<AudioEventReference>(plat::ValueCodec<AudioEventReference>{&LoadAudioEventReference, {}},
                                             "AudioEventReference");
    registry.asset<FxEventObject>("FxEventObject");
    registry.component<SmoothLayerWeightSetter>("SmoothLayerWeightSetter");
    registry.record<StateCameraTag>("StateCameraTag");
    registry.asset<CameraReferenceConfig>("CameraReferenceConfig");
    registry.asset<AnimationCurveNoiseSettings>("AnimationCurveNoiseSettings");
    registry.record<NoiseData>("NoiseData");
    registry.component<TubewayFollowCamera>("TubewayFollowCamera");
    registry.component<TubewayCameraShake>("TubewayCameraShake");
    registry.component<CameraRigAdjustExtension>("CameraRigAdjustExtension");
    registry.component<CopyCameraValues>("CopyCameraValues");
    registry.component<CameraCullRewrite>("CameraCullRewrite");
    // The rule is assigned to what the registration returns, so it belongs to this entry only.
    // Types registered without such an assignment get no rule from this function.
    registry.component<VirtualCameraSettings>("VirtualCameraSettings").content_rule =
        &VirtualCameraSettings::CheckContent;
    // A record followed by the component that provides it is a pair that recurs below for the
    // animator, phased rotator, triggered and camera types. A new pair needs both entries, since
    // neither call names the other type.
    registry.record<SkylineCameraComponent>("SkylineCameraComponent");
    // This rule is a free function shared by several providers, unlike the CheckContent rules,
    // which are members of the type they are assigned to.
    registry.component<SkylineCameraComponentProvider>("SkylineCameraComponentProvider").content_rule =
        &CheckProviderIsConverted;
    registry.asset<PlayerAnimationConfig>("PlayerAnimationConfig");
    registry.record<TaggedVfxThemeConfigReference>("TaggedVfxThemeConfigReference");
    registry.asset<FxConfig>("FxConfig");
    registry.record<ThemedTimeline>("ThemedTimeline");
    registry.asset<TimelineConfig>("TimelineConfig");
    registry.record<OverrideTag>("OverrideTag");
    registry.asset<AudioConfig>("AudioConfig");
    registry.record<GlobalShaderValues>("GlobalShaderValues");
    registry.asset<GlobalShaderConfig>("GlobalShaderConfig");
    registry.record<GlobalShaderConfigReference>("GlobalShaderConfigReference");
    registry.asset<LightReferenceConfig>("LightReferenceConfig");
    registry.record<ThemedReference>("ThemedReference");
    // The theme brings its own rule, as VfxThemeConfig does further down; the two are separate
    // functions, so a change to one leaves the other as it is.
    registry.asset<ThemeConfig>("ThemeConfig").content_rule = &ThemeConfig::CheckContent;
    registry.record<ThemeConfigNamedReference>("ThemeConfigNamedReference");
    registry.record<AttachPoint>("AttachPoint");
    registry.component<AttachPointsComponent>("AttachPointsComponent");
    registry.component<RigComponent>("RigComponent");
    registry.record<SingleLayer>("SingleLayer");
    registry.component<SkinnedRendererComponent>("SkinnedRendererComponent");
    // The nested type is qualified for the compiler, but its registered name is the bare
    // "MeshEntry" and does not show that it belongs to SkinnedModelComponent.
    registry.record<SkinnedModelComponent::MeshEntry>("MeshEntry");
    registry.component<SkinnedModelComponent>("SkinnedModelComponent");
    registry.component<BouncyTarpAnimationEventListener>("BouncyTarpAnimationEventListener");
    registry.component<DataTagAnimator>("DataTagAnimator");
    // The listener's reflect exposes two methods and no fields. The handler registered next is the
    // reverse: its system list and enable flag are exposed, while Play and Stop are not.
    registry.component<VfxEventListener>("VfxEventListener");
    registry.component<VfxHandler>("VfxHandler");
    registry.component<AnimationEventsReceiver>("AnimationEventsReceiver");
    registry.record<TaggedAnimator>("TaggedAnimator");
    registry.record<AnimatorComponent>("AnimatorComponent");
    registry.component<AnimatorComponentProvider>("AnimatorComponentProvider").content_rule = &CheckProviderIsConverted;
    registry.record<PhasedRotatorComponent>("PhasedRotatorComponent");
    registry.component<PhasedRotatorComponentProvider>("PhasedRotatorComponentProvider").content_rule =
        &CheckProviderIsConverted;
    registry.component<PhasedRotatorObject>("PhasedRotatorObject");
    registry.record<TriggeredPlayerVFXComponent>("TriggeredPlayerVFXComponent");
    registry.component<TriggeredPlayerVFXComponentProvider>("TriggeredPlayerVFXComponentProvider");
    registry.record<VfxThemedReference>("VfxThemedReference");
    registry.asset<VfxThemeConfig>("VfxThemeConfig").content_rule = &VfxThemeConfig::CheckContent;
    registry.record<TriggeredAnimatorComponent>("TriggeredAnimatorComponent");
    registry.component<TriggeredAnimatorComponentProvider>("TriggeredAnimatorComponentProvider");
    registry.record<TriggeredParticleComponent>("TriggeredParticleComponent");
    registry.component<TriggeredParticleComponentProvider>("TriggeredParticleComponentProvider");
    registry.record<CameraComponent>("CameraComponent");
    registry.component<CameraComponentMonoProvider>("CameraComponentMonoProvider");
}

}  // namespace zarn::tubeway2::presentation_model

namespace zarn::tubeway2 {

// Defined outside presentation_model because C++ wants a member's definition in a namespace that
// encloses its class, and LightReferenceConfig belongs to zarn::tubeway2 itself.
void LightReferenceConfig::reflect(plat::TypeBuilder<LightReferenceConfig>& t) {
    t.field("LightPrefab", &LightReferenceConfig::LightPrefab);
}

}  // namespace zarn::tubeway2
